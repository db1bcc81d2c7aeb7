#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// Recycles coroutine frames so starting a timed sequence in steady state does no
// heap allocation: freed frames go to a free list per 64-byte size class and
// are handed out again. Each runtime owns one; a frame is taken from and given
// back to the current runtime's pool (see ForFrames). Every pooled block is
// rounded up to its class, so a frame may return to another pool than the one
// it came from, or to the heap when no runtime is alive. Main thread only
// (sequences never leave it).
class FramePool {
 public:
  FramePool() = default;
  ~FramePool();
  FramePool(const FramePool&) = delete;
  FramePool& operator=(const FramePool&) = delete;

  void* Allocate(std::size_t size);
  void Release(void* frame, std::size_t size) noexcept;
  // Frames currently on the free lists (for benchmarks and tests).
  std::size_t CachedFrames() const;

  // A coroutine frame's allocation has no object at hand, so it goes through
  // the current runtime's pool, or the heap when there is none.
  static void* AllocateFrame(std::size_t size);
  static void ReleaseFrame(void* frame, std::size_t size) noexcept;

  static constexpr std::size_t kClassBytes = 64;
  static constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

 private:
  std::array<std::vector<void*>, kClasses> lists_;
};

}  // namespace engine
