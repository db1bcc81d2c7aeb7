#pragma once

#include <cstddef>
#include <memory>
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
class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 48000;

  // A rate of 0 or less is logged and replaced by the default.
  static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<float> samples,
                                               int sampleRate = kDefaultSampleRate);

  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  std::size_t frameCount() const { return samples_.size(); }
  std::span<const float> samples() const { return samples_; }
  // Seconds of sound at pitch 1.
  float length() const { return static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_); }

 private:
  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
