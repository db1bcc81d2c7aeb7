#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// A lock-free single-producer / single-consumer queue of samples: the main
// thread writes what the mixer rendered, a device's audio thread reads it.
// Exactly one thread may write and one (other) thread may read; neither ever
// blocks or allocates.
//
// The two counters only grow (wrapping is harmless with unsigned arithmetic)
// and each is stored by its own side only, with release; the other side reads
// it with acquire, so the samples it covers are visible before the count is.
class AudioRingBuffer {
 public:
  // Capacity is rounded up to a power of two, at least 2.
  explicit AudioRingBuffer(std::size_t minCapacity);

  std::size_t capacity() const { return buffer_.size(); }
  // Samples waiting to be read. Exact on either side for what that side did;
  // the other side may have moved on since.
  std::size_t size() const;

  // Producer: appends as many samples as fit; returns how many that was.
  [[nodiscard]] std::size_t Write(std::span<const float> samples);
  std::size_t WriteSilence(std::size_t count);
  // Consumer: takes up to out.size() samples, oldest first; returns the count.
  [[nodiscard]] std::size_t Read(std::span<float> out);

 private:
  std::vector<float> buffer_;
  std::size_t mask_;
  // Apart, so the two threads do not fight over one cache line.
  alignas(64) std::atomic<std::size_t> written_{0};
  alignas(64) std::atomic<std::size_t> read_{0};
};

}  // namespace engine
