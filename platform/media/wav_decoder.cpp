/*
 * Decodes a WAV file in two stages: a walk over the RIFF chunks that notes the format and the
 * first data chunk, then checks on that format and conversion of the samples to mono floats.
 * Conversion waits for the walk to end, so the format may come after the data. DecodeWav wraps
 * this to turn exceptions into an error text.
 */
#include "platform/media/wav_decoder.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

namespace {

constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;
constexpr std::uint16_t kFormatPcm = 1;

// Little-endian, low byte first: 0x44 0xAC gives 0xAC44, or 44100. The caller makes sure both
// bytes exist.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
bool IdIs(std::span<const std::uint8_t> b, std::size_t at, std::string_view id) {
  return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == id;
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

WavDecoded Fail(std::string why) { return {nullptr, "not a playable WAV file: " + std::move(why)}; }

WavDecoded Decode(std::span<const std::uint8_t> bytes, const std::string& clipName) {
  if (bytes.size() < 12 || !IdIs(bytes, 0, "RIFF") || !IdIs(bytes, 8, "WAVE")) return Fail("no RIFF/WAVE header");

  // Chunks in any order; every offset is checked against the real size, never
  // against the sizes the file claims.
  std::optional<Format> format;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  std::size_t at = 12;
  // The offset never passes the end of the bytes, so this unsigned subtraction cannot wrap. A
  // chunk header takes 8 bytes.
  while (bytes.size() - at >= 8) {
    const std::size_t claimed = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    const std::size_t available = bytes.size() - body;
    if (IdIs(bytes, at, "fmt ")) {
      if (claimed < 16 || available < 16) return Fail("the format chunk is too short");
      // The tag is at byte 0, channels at 2, rate at 4 and bits at 14. A rate beyond the int range
      // turns negative and fails the rate check below.
      format =
          Format{U16(bytes, body), U16(bytes, body + 2), static_cast<int>(U32(bytes, body + 4)), U16(bytes, body + 14)};
    } else if (IdIs(bytes, at, "data") && !haveData) {
      data = bytes.subspan(body, std::min(claimed, available));
      haveData = true;
    }
    // Stops at a chunk that reaches or overruns the end. Past this line claimed is below
    // available, so even with the pad byte the next offset is at most the end: 5 claimed of 6
    // available moves it by 6.
    if (claimed >= available) break;
    at = body + claimed + (claimed & 1);  // chunks are padded to an even size
  }

  if (!format) return Fail("no format chunk");
  if (!haveData) return Fail("no data chunk");
  const Format f = *format;
  if (f.tag != kFormatPcm) return Fail("format " + std::to_string(f.tag) + " is not PCM");
  if (f.bits != 8 && f.bits != 16) return Fail(std::to_string(f.bits) + "-bit samples");
  if (f.channels != 1 && f.channels != 2) return Fail(std::to_string(f.channels) + " channels");
  if (f.rate < kMinRate || f.rate > kMaxRate) return Fail("a sample rate of " + std::to_string(f.rate) + " Hz");

  const std::size_t sampleBytes = static_cast<std::size_t>(f.bits / 8);
  const std::size_t frameBytes = static_cast<std::size_t>(f.channels) * sampleBytes;
  // A trailing partial frame is dropped: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2
  // frames.
  const std::size_t frames = data.size() / frameBytes;
  if (frames == 0) return Fail("no samples");
  if (frames > static_cast<std::size_t>(f.rate) * kMaxWavSeconds) {
    return Fail("longer than " + std::to_string(kMaxWavSeconds) + " seconds");
  }

  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float sum = 0.0f;
    for (int c = 0; c < f.channels; ++c) {
      const std::size_t offset = i * frameBytes + static_cast<std::size_t>(c) * sampleBytes;
      // 8-bit samples centre on 128, so 0 becomes -1.0 and 128 becomes 0.0; 16-bit ones map -32768
      // to -1.0.
      sum += f.bits == 8 ? (static_cast<float>(data[offset]) - 128.0f) / 128.0f
                         : static_cast<float>(static_cast<std::int16_t>(U16(data, offset))) / 32768.0f;
    }
    samples[i] = sum / static_cast<float>(f.channels);
  }
  return {engine::AudioClip::Make(clipName, std::move(samples), f.rate), {}};
}

}  // namespace

WavDecoded DecodeWav(std::span<const std::uint8_t> bytes, const std::string& clipName) noexcept {
  try {
    return Decode(bytes, clipName);
  } catch (const std::exception& e) {  // out of memory, in practice
    return {nullptr, std::string("cannot decode the WAV file: ") + e.what()};
  }
}

}  // namespace platform
