/*
 * Moves samples between two threads through a circular buffer. Each side loads its own counter
 * relaxed and the other side's with acquire, copies in at most two pieces, then publishes its new
 * count with release. A full or empty buffer gives a short count, possibly 0, instead of waiting.
 */
#include "engine/audio/audio_ring_buffer.h"

#include <algorithm>
#include <bit>

namespace engine {

// The mask replaces a modulo, which works only for a power-of-two size; buffer_ is declared before
// mask_, so its size is already known here.
AudioRingBuffer::AudioRingBuffer(std::size_t minCapacity)
    : buffer_(std::bit_ceil(std::max<std::size_t>(minCapacity, 2))), mask_(buffer_.size() - 1) {}

std::size_t AudioRingBuffer::size() const {
  // The read count first: it can never pass a write count loaded after it.
  const std::size_t tail = read_.load(std::memory_order_acquire);
  return written_.load(std::memory_order_acquire) - tail;
}

std::size_t AudioRingBuffer::Write(std::span<const float> samples) {
  const std::size_t head = written_.load(std::memory_order_relaxed);
  const std::size_t tail = read_.load(std::memory_order_acquire);
  const std::size_t n = std::min(samples.size(), capacity() - (head - tail));
  // With capacity 8, head 14 and tail 9, 3 slots are free: start is 6, two samples go to slots 6
  // and 7, and the third to slot 0.
  const std::size_t start = head & mask_;
  const std::size_t first = std::min(n, capacity() - start);
  std::copy_n(samples.data(), first, buffer_.data() + start);
  std::copy_n(samples.data() + first, n - first, buffer_.data());
  // Stored after the copies, so the reader cannot see the new count before the samples.
  written_.store(head + n, std::memory_order_release);
  return n;
}

std::size_t AudioRingBuffer::WriteSilence(std::size_t count) {
  const std::size_t head = written_.load(std::memory_order_relaxed);
  const std::size_t tail = read_.load(std::memory_order_acquire);
  const std::size_t n = std::min(count, capacity() - (head - tail));
  const std::size_t start = head & mask_;
  const std::size_t first = std::min(n, capacity() - start);
  std::fill_n(buffer_.data() + start, first, 0.0f);
  std::fill_n(buffer_.data(), n - first, 0.0f);
  written_.store(head + n, std::memory_order_release);
  return n;
}

std::size_t AudioRingBuffer::Read(std::span<float> out) {
  const std::size_t tail = read_.load(std::memory_order_relaxed);
  const std::size_t head = written_.load(std::memory_order_acquire);
  const std::size_t n = std::min(out.size(), head - tail);
  const std::size_t start = tail & mask_;
  const std::size_t first = std::min(n, capacity() - start);
  std::copy_n(buffer_.data() + start, first, out.data());
  std::copy_n(buffer_.data(), n - first, out.data() + first);
  read_.store(tail + n, std::memory_order_release);
  return n;
}

}  // namespace engine
