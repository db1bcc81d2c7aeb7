/*
 * Feeds WAV, PNG and JPEG bytes held in memory to DecodeWav and DecodeImage and checks what comes
 * out. Good inputs are built by the WavFile and ImageFile helpers, and many bad ones are made by
 * cutting or patching those. A successful decode is judged by its samples or pixels. A refusal
 * must leave the clip or texture empty and give an error containing the expected reason, so the
 * text around that reason may change freely.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/image_decoder.h"
#include "platform/media/wav_decoder.h"
#include "tests/platform/support/media_files.h"

namespace {

using platform_testing::Filled;
using platform_testing::ImageFile;
using platform_testing::WavFile;

// The span only points into the string, which must outlive it; the tests pass named strings or
// table entries, not temporaries.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Copied into a vector so that a whole clip can be compared with ==, and printed by the test
// library when it differs.
std::vector<float> Samples(const engine::AudioClip& clip) { return {clip.samples().begin(), clip.samples().end()}; }

// A little-endian field of the canonical 44-byte header, overwritten.
std::string Patched(std::string wav, std::size_t at, unsigned value, int bytes = 2) {
  // The lowest byte goes first: 4000 is 0x0FA0, so four bytes at offset 24 become A0 0F 00 00.
  for (int i = 0; i < bytes; ++i) wav[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return wav;
}

TEST(WavDecoder, StereoSixteenBitBecomesMonoAtTheFilesRate) {
  // Samples alternate between the two channels and each pair is averaged, then divided by 32768:
  // (-32768 + 0) / 2 = -16384 gives -0.5, and (0 - 16384) / 2 = -8192 gives -0.25.
  const std::string wav = WavFile(22050, 2, 16, {16384, 16384, -32768, 0, 0, -16384});
  const platform::WavDecoded d = platform::DecodeWav(Bytes(wav), "jingle.wav");
  ASSERT_TRUE(d.clip) << d.error;
  EXPECT_EQ(d.clip->name(), "jingle.wav");
  EXPECT_EQ(d.clip->sampleRate(), 22050);
  EXPECT_EQ(Samples(*d.clip), (std::vector<float>{0.5f, -0.5f, -0.25f}));
}

TEST(WavDecoder, EightBitSkippedChunksAndACutShortDataChunk) {
  // Eight-bit samples are unsigned with silence at 128, so a value v becomes (v - 128) / 128: 192
  // gives 0.5 and 0 gives -1.
  const std::string eight = WavFile(8000, 1, 8, {128, 255, 0, 192});
  platform::WavDecoded d = platform::DecodeWav(Bytes(eight), "a");
  ASSERT_TRUE(d.clip) << d.error;
  EXPECT_EQ(Samples(*d.clip), (std::vector<float>{0.0f, 127.0f / 128.0f, -1.0f, 0.5f}));

  // An odd-sized chunk before the data is skipped with its pad byte.
  std::string withList = eight;
  // Offset 36 is where the data chunk begins in the 44-byte header. The length 12 is spelled out
  // because the literal holds zero bytes: four of name, four of size (3), three of content and one
  // of padding.
  withList.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
  d = platform::DecodeWav(Bytes(withList), "a");
  ASSERT_TRUE(d.clip) << d.error;
  EXPECT_EQ(d.clip->frameCount(), 4u);

  // A file cut inside its last frame keeps the whole frames before it.
  std::string cut = WavFile(8000, 1, 16, {100, 200, 300});
  // Leaves 5 of the 6 data bytes: two whole two-byte frames and half of a third, while the header
  // still promises all three.
  cut.pop_back();
  d = platform::DecodeWav(Bytes(cut), "a");
  ASSERT_TRUE(d.clip) << d.error;
  EXPECT_EQ(d.clip->frameCount(), 2u);
}

TEST(WavDecoder, AnythingElseIsRefusedWithAReason) {
  const std::string good = WavFile(8000, 1, 16, {1, 2, 3, 4});
  struct Case {
    std::string bytes;
    std::string reason;
  };
  // Patched offsets are 16 for the format chunk's size, 20 format, 22 channels, 24 sample rate and
  // 34 bits per sample. Cutting at 30 leaves 10 of the format chunk's 16 bytes, and cutting at 36
  // ends right before the data chunk. The long clip is a single sample over the limit.
  const std::vector<Case> cases = {
      {"", "no RIFF/WAVE header"},
      {"<html>not found</html>", "no RIFF/WAVE header"},
      {good.substr(0, 30), "the format chunk is too short"},
      {good.substr(0, 36), "no data chunk"},
      {WavFile(8000, 1, 16, {}), "no samples"},
      {Patched(good, 20, 3), "format 3 is not PCM"},
      {Patched(good, 34, 24), "24-bit samples"},
      {Patched(good, 22, 3), "3 channels"},
      {Patched(good, 24, 4000, 4), "a sample rate of 4000 Hz"},
      {Patched(good, 24, 1000000, 4), "a sample rate of 1000000 Hz"},
      {WavFile(8000, 1, 8, std::vector<int>(8000 * platform::kMaxWavSeconds + 1, 128)), "longer than 600 seconds"},
      // A chunk size near 4 GiB must not wrap the reader's offsets past the data.
      {Patched(good, 16, 0xFFFFFFF0u, 4), "no data chunk"},
  };
  for (const Case& c : cases) {
    const platform::WavDecoded d = platform::DecodeWav(Bytes(c.bytes), "a");
    EXPECT_FALSE(d.clip) << c.reason;
    EXPECT_NE(d.error.find(c.reason), std::string::npos) << d.error;
  }
}

TEST(ImageDecoder, PngKeepsEveryPixelAndItsAlpha) {
  engine::Texture picture{3, 2, {}};
  // Four bytes per pixel, red first. The pixel 40, 50, 60 with alpha 0 must keep its colour, so a
  // decoder that cleared or premultiplied transparent pixels would fail the exact comparison.
  picture.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 128, 40, 50, 60, 0, 255, 255, 255, 255};
  const std::string png = ImageFile(picture);
  ASSERT_FALSE(png.empty()) << IMG_GetError();
  const platform::ImageDecoded d = platform::DecodeImage(Bytes(png));
  ASSERT_TRUE(d.texture) << d.error;
  EXPECT_EQ(*d.texture, picture);
}

TEST(ImageDecoder, JpegDecodesToOpaquePixels) {
  // One flat colour, because JPEG is lossy: the middle pixel may drift by up to 8 per channel, but
  // has no edge nearby to blur it.
  const std::string jpeg = ImageFile(Filled(16, 8, {200, 100, 50, 255}), /*jpeg=*/true);
  ASSERT_FALSE(jpeg.empty()) << IMG_GetError();
  const platform::ImageDecoded d = platform::DecodeImage(Bytes(jpeg));
  ASSERT_TRUE(d.texture) << d.error;
  EXPECT_EQ(d.texture->width, 16);
  EXPECT_EQ(d.texture->height, 8);
  const std::size_t middle = d.texture->Offset(8, 4);
  EXPECT_NEAR(d.texture->pixels[middle], 200, 8);
  EXPECT_NEAR(d.texture->pixels[middle + 1], 100, 8);
  EXPECT_NEAR(d.texture->pixels[middle + 2], 50, 8);
  // JPEG stores no alpha, so the decoder has to fill it in, and this value is exact.
  EXPECT_EQ(d.texture->pixels[middle + 3], 255);
}

TEST(ImageDecoder, AnythingElseIsRefusedWithAReason) {
  const std::string png = ImageFile(Filled(4, 4, {1, 2, 3, 255}));
  const std::string jpeg = ImageFile(Filled(4, 4, {1, 2, 3, 255}), true);
  // A genuine, well-formed picture, just too wide: refused from its header.
  const std::string wide = ImageFile(Filled(platform::kMaxImageSide + 1, 1, {0, 0, 0, 255}));
  // Stops here if a fixture could not be encoded, since the cases cut from it would then fail for
  // a misleading reason.
  ASSERT_FALSE(png.empty() || jpeg.empty() || wide.empty());
  struct Case {
    std::string bytes;
    std::string reason;
  };
  // Eight bytes are just the PNG signature, while half the file still has its header and fails
  // only in the library. The first cut JPEG goes straight from its start marker to a scan marker,
  // with no frame header to give a size.
  const std::vector<Case> cases = {
      {"", "neither a PNG nor a JPEG"},
      {"GIF89a garbage", "neither a PNG nor a JPEG"},
      {png.substr(0, 8), "a PNG without its header"},
      {wide, "4097 x 1 pixels (at most 4096 on a side)"},
      {png.substr(0, png.size() / 2), "not a usable image: "},  // the library's own reason
      {jpeg.substr(0, 2) + std::string("\xFF\xDA", 2), "a JPEG without a readable frame header"},
      {jpeg.substr(0, 3), "a JPEG without a readable frame header"},
      // A JPEG's start whose markers the image library's own sniffing turns
      // down, with a vector picture's tag inside: read as the JPEG it claims
      // to be, never handed to another format's parser (which leaked here).
      {std::string("\xFF\xD8\xFF\xCB\x5D", 5) + std::string(42, '\x06') + "<svg" + std::string(72, '\x06') +
           std::string("\xE0\x65\x00\x49\xD9", 5),
       "not a usable image: "},
  };
  for (const Case& c : cases) {
    const platform::ImageDecoded d = platform::DecodeImage(Bytes(c.bytes));
    EXPECT_FALSE(d.texture) << c.reason;
    EXPECT_NE(d.error.find(c.reason), std::string::npos) << d.error;
  }
}

}  // namespace
