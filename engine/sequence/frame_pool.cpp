#include "engine/sequence/frame_pool.h"

#include <array>
#include <new>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

struct FreeLists {
  std::array<std::vector<void*>, kClasses> lists;
  ~FreeLists() {
    for (auto& list : lists) {
      for (void* p : list) ::operator delete(p);
    }
  }
};

// Per thread: a frame is made and freed by the runtime that runs it, which
// stays on one thread.
FreeLists& Lists() {
  static thread_local FreeLists lists;
  return lists;
}

// Rounds up to a zero-based class: 64 bytes give 0, 65 give 1, 4096 give 63.
std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  auto& list = Lists().lists[c];
  // Allocates the full class size, so the block fits later requests of its class.
  if (list.empty()) return ::operator new((c + 1) * kClassBytes);
  void* p = list.back();
  list.pop_back();
  return p;
}

void FramePool::Release(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto& list = Lists().lists[c];
  try {
    list.push_back(frame);
  } catch (...) {
    ::operator delete(frame);
  }
}

std::size_t FramePool::CachedFrames() {
  std::size_t n = 0;
  for (const auto& list : Lists().lists) n += list.size();
  return n;
}

}  // namespace engine
