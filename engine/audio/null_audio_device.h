#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

// Plays nothing: what headless runs and tests mix into. It can keep the last
// `recordFrames` frames it was given, so a test can look at what would have
// been heard; one that keeps none does not listen, so nothing is mixed for it.
class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(int sampleRate = 48000, std::size_t recordFrames = 0);

  int sampleRate() const override { return sampleRate_; }
  void Submit(std::span<const float> frames) override;
  bool listening() const override { return !record_.empty(); }

  // Every frame submitted since construction.
  std::uint64_t submittedFrames() const { return submitted_; }
  // The last frames submitted (at most `recordFrames`), oldest first.
  std::vector<float> recorded() const;
  void ClearRecording();

 private:
  int sampleRate_;
  std::uint64_t submitted_ = 0;
  std::vector<float> record_;  // a ring: `recordNext_` is the oldest once full
  std::size_t recordNext_ = 0;
  std::size_t recordFilled_ = 0;
};

}  // namespace engine
