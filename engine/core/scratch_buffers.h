#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Reusable vectors for code that snapshots a list before calling hooks that may
// re-enter it (activation changes, animation events, contacts ending). Each
// lease is a distinct, empty vector; leases nest, and each depth keeps its
// capacity for the next lease, so steady-state snapshots allocate nothing.
// Main thread only; leases end in reverse order (they are scoped).
//
//   auto children = scratch_.Take();
//   children->assign(list.begin(), list.end());
//   for (auto* c : *children) Hook(c);  // may Take() again: a deeper buffer
template <class T>
class ScratchBuffers {
 public:
  class Lease {
   public:
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() {
      buffer_.clear();
      --owner_.depth_;
    }
    std::vector<T>& operator*() const { return buffer_; }
    std::vector<T>* operator->() const { return &buffer_; }

   private:
    friend class ScratchBuffers;
    Lease(ScratchBuffers& owner, std::vector<T>& buffer) : owner_(owner), buffer_(buffer) {}
    ScratchBuffers& owner_;
    std::vector<T>& buffer_;
  };

  Lease Take() {
    // Boxed, so a buffer stays where it is while a deeper lease grows the pool.
    if (depth_ == buffers_.size()) buffers_.push_back(std::make_unique<std::vector<T>>());
    std::vector<T>& buffer = *buffers_[depth_++];
    buffer.clear();
    return Lease(*this, buffer);
  }

 private:
  std::vector<std::unique_ptr<std::vector<T>>> buffers_;
  std::size_t depth_ = 0;
};

}  // namespace engine
