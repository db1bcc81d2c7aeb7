#pragma once

#include <cstddef>

namespace engine {

// Recycles coroutine frames so starting a timed sequence in steady state does no
// heap allocation: freed frames go to a free list per 64-byte size class and
// are handed out again. Main thread only (sequences never leave it).
class FramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Release(void* frame, std::size_t size) noexcept;
  // Frames currently on the free lists (for benchmarks and tests).
  static std::size_t CachedFrames();
};

}  // namespace engine
