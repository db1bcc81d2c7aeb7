#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound: mono PCM samples in [-1, 1] at a sample rate.
//
// Clips are immutable and shared. Content makes each one once (usually with
// clip_synth.h) and hands out std::shared_ptr<const AudioClip>; a source and
// every voice playing the clip hold a reference, so a clip stays alive while
// the mixer may still read it, even if content drops its own copy.
//
// A clip may also be made lazily: its length is known at once, its samples
// are made the first time they are read. A run that never lets a clip be
// heard (a silent device, a sound never played) never pays for it, while the
// clip's timing (how long it plays, when it ends) is the same either way.
class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 48000;
  using SampleMaker = std::function<std::vector<float>()>;

  // A rate of 0 or less is logged and replaced by the default.
  static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<float> samples,
                                               int sampleRate = kDefaultSampleRate);
  // A clip of `frames` samples that `make` makes when they are first read
  // (once, on whichever thread reads first). A buffer of another length is
  // logged and cut or padded with silence to `frames`.
  static std::shared_ptr<const AudioClip> Lazy(std::string name, std::size_t frames, int sampleRate, SampleMaker make);

  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
  AudioClip(std::string name, std::size_t frames, int sampleRate, SampleMaker make);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  std::size_t frameCount() const { return frames_; }
  // Made on the first call for a lazy clip.
  std::span<const float> samples() const;
  // Whether the samples exist yet.
  bool made() const { return made_.load(std::memory_order_acquire); }
  // Seconds of sound at pitch 1.
  float length() const { return static_cast<float>(static_cast<double>(frames_) / sampleRate_); }

 private:
  std::string name_;
  std::size_t frames_;
  int sampleRate_;
  // A lazy clip's recipe, run once; dropped after.
  mutable SampleMaker make_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> made_;
  mutable std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
