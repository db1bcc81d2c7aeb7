#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

// Turns the bytes of a WAV file into a clip the mixer can play:
//
//   platform::WavDecoded d = platform::DecodeWav(bytes, "jingle.wav");
//   if (d.clip) source.SetClip(d.clip); else log(d.error);
//
// Only uncompressed PCM is read: 8-bit (unsigned) or 16-bit (signed) samples,
// mono or stereo (averaged down to mono, the mixer's format), at 8 000 to
// 192 000 Hz and at most kMaxWavSeconds long. The bytes are outside input:
// anything else, truncated or malformed, yields no clip and a reason, never
// an exception. A data chunk that claims more bytes than follow (a file cut
// short, or a writer that never filled the size in) keeps the whole frames
// that are there.
namespace platform {

inline constexpr int kMaxWavSeconds = 600;

struct WavDecoded {
  engine::ClipPtr clip;  // null on failure
  std::string error;     // why there is no clip, for the log
};

[[nodiscard]] WavDecoded DecodeWav(std::span<const std::uint8_t> bytes, const std::string& clipName) noexcept;

}  // namespace platform
