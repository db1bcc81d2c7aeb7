// A downloaded sound file: what decodes is a playable clip within the limits,
// every sample in [-1, 1]; what does not decode says why.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/media/wav_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::WavDecoded decoded = platform::DecodeWav(std::span<const std::uint8_t>(data, size), "fuzz.wav");
  if (!decoded.clip) {
    if (decoded.error.empty()) std::abort();
    return 0;
  }
  const engine::AudioClip& clip = *decoded.clip;
  if (clip.sampleRate() < 8000 || clip.sampleRate() > 192000) std::abort();
  if (clip.frameCount() > static_cast<std::size_t>(clip.sampleRate()) * platform::kMaxWavSeconds) std::abort();
  for (const float s : clip.samples()) {
    if (!(std::fabs(s) <= 1.0f)) std::abort();
  }
  return 0;
}
