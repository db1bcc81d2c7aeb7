#include "engine/sequence/frame_pool.h"

#include <new>

#include "engine/runtime/runtime.h"

namespace engine {

namespace {

constexpr std::size_t kClassBytes = FramePool::kClassBytes;
constexpr std::size_t kClasses = FramePool::kClasses;

std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

// The heap block of a frame: rounded up to its class when it is poolable.
void* NewBlock(std::size_t size) {
  const std::size_t c = ClassOf(size);
  return ::operator new(c < kClasses ? (c + 1) * kClassBytes : size);
}

}  // namespace

FramePool::~FramePool() {
  for (auto& list : lists_) {
    for (void* p : list) ::operator delete(p);
  }
}

void* FramePool::Allocate(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses || lists_[c].empty()) return NewBlock(size);
  void* p = lists_[c].back();
  lists_[c].pop_back();
  return p;
}

void FramePool::Release(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  try {
    lists_[c].push_back(frame);
  } catch (...) {
    ::operator delete(frame);
  }
}

std::size_t FramePool::CachedFrames() const {
  std::size_t n = 0;
  for (const auto& list : lists_) n += list.size();
  return n;
}

void* FramePool::AllocateFrame(std::size_t size) {
  Runtime* runtime = Runtime::TryGet();
  return runtime ? runtime->framePool().Allocate(size) : NewBlock(size);
}

void FramePool::ReleaseFrame(void* frame, std::size_t size) noexcept {
  if (Runtime* runtime = Runtime::TryGet()) {
    runtime->framePool().Release(frame, size);
  } else {
    ::operator delete(frame);
  }
}

}  // namespace engine
