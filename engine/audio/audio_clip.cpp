/*
 * Builds immutable clips, moving the name and samples into place, and replaces an unusable sample
 * rate.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<float> samples, int sampleRate) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
  // length() divides by this rate. The samples are not resampled, so the fallback only changes how
  // fast they play.
  if (sampleRate_ <= 0) {
    log::Warning(Str("audio: clip '", name_, "' has sample rate ", sampleRate, "; using ", kDefaultSampleRate));
    sampleRate_ = kDefaultSampleRate;
  }
}

}  // namespace engine
