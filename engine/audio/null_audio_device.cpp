/*
 * Counts the samples it is given and, if built with a recording size, keeps the latest in a ring
 * that recorded() unrolls.
 */
#include "engine/audio/null_audio_device.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

NullAudioDevice::NullAudioDevice(int sampleRate, std::size_t recordFrames)
    : sampleRate_(sampleRate), record_(recordFrames) {
  if (sampleRate_ <= 0) {
    log::Warning(Str("audio: null device rate ", sampleRate, " Hz is not a rate; using 48000"));
    sampleRate_ = 48000;
  }
}

void NullAudioDevice::Submit(std::span<const float> frames) {
  submitted_ += frames.size();
  // Without a ring, the modulo below would divide by zero.
  if (record_.empty()) return;
  for (float s : frames) {
    record_[recordNext_] = s;
    recordNext_ = (recordNext_ + 1) % record_.size();
  }
  recordFilled_ = std::min(record_.size(), recordFilled_ + frames.size());
}

std::vector<float> NullAudioDevice::recorded() const {
  std::vector<float> out;
  out.reserve(recordFilled_);
  // After 6 samples in a ring of 4, the next slot is 2 and reading starts there, at the third
  // sample.
  const std::size_t start = (recordNext_ + record_.size() - recordFilled_) % std::max<std::size_t>(record_.size(), 1);
  for (std::size_t i = 0; i < recordFilled_; ++i) out.push_back(record_[(start + i) % record_.size()]);
  return out;
}

void NullAudioDevice::ClearRecording() {
  // Old samples stay in memory but no longer count as filled.
  recordNext_ = 0;
  recordFilled_ = 0;
}

}  // namespace engine
