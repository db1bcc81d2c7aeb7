/*
 * Builds clips whose samples are handed over up front or made by a callback on first read. Frame
 * count and rate are fixed at construction, so timing never waits for samples. The first samples()
 * call fills the buffer, and made_ tells later readers it is ready.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace {

int CheckedRate(const std::string& name, int sampleRate) {
  if (sampleRate > 0) return sampleRate;
  log::Warning(Str("audio: clip '", name, "' has sample rate ", sampleRate, "; using ", AudioClip::kDefaultSampleRate));
  return AudioClip::kDefaultSampleRate;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<float> samples, int sampleRate) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::Lazy(std::string name, std::size_t frames, int sampleRate,
                                                 SampleMaker make) {
  return std::make_shared<const AudioClip>(std::move(name), frames, sampleRate, std::move(make));
}

// Members initialise in declaration order, so frames_ reads the size before samples_ takes the
// vector.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      frames_(samples.size()),
      sampleRate_(CheckedRate(name_, sampleRate)),
      made_(true),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::size_t frames, int sampleRate, SampleMaker make)
    : name_(std::move(name)),
      frames_(frames),
      sampleRate_(CheckedRate(name_, sampleRate)),
      make_(std::move(make)),
      made_(!make_) {}

std::span<const float> AudioClip::samples() const {
  if (!made_.load(std::memory_order_acquire)) {
    // Concurrent first readers wait here for one maker; if make_ throws, the next call tries
    // again.
    std::call_once(once_, [this] {
      std::vector<float> made = make_();
      if (made.size() != frames_) {
        log::Error(Str("audio: clip '", name_, "' was made ", made.size(), " samples long where ", frames_,
                       " were announced; fitted to ", frames_));
        // Callers index up to frameCount(), so the buffer must match it.
        made.resize(frames_, 0.0f);
      }
      samples_ = std::move(made);
      make_ = nullptr;
      // Stored last: a reader that sees true skips call_once and must find samples_ complete.
      made_.store(true, std::memory_order_release);
    });
  }
  return samples_;
}

}  // namespace engine
