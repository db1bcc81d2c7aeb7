#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "tests/engine/support/temp_dir.h"

namespace platform_testing {

// The bytes of a PCM WAV file holding `samples` (interleaved, each already in
// the file's sample format: 0..255 for 8-bit, -32768..32767 for 16-bit).
inline std::string WavFile(int rate, int channels, int bits, const std::vector<int>& samples) {
  std::string out;
  const auto u16 = [&out](unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  const auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * static_cast<std::uint32_t>(bits / 8);
  out += "RIFF";
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(static_cast<unsigned>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels * bits / 8));
  u16(static_cast<unsigned>(channels * bits / 8));
  u16(static_cast<unsigned>(bits));
  out += "data";
  u32(dataBytes);
  for (const int s : samples) {
    if (bits == 8) {
      out += static_cast<char>(s);
    } else {
      u16(static_cast<unsigned>(s) & 0xFFFF);
    }
  }
  return out;
}

// The bytes of `texture` written by the image library as a PNG (or a JPEG),
// through a file since it writes no growing buffer.
inline std::string ImageFile(const engine::Texture& texture, bool jpeg = false) {
  engine::testing::TempDir dir;
  const std::string path = dir.File(jpeg ? "image.jpg" : "image.png");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, texture.width, texture.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return {};
  for (int y = 0; y < texture.height; ++y) {
    SDL_memcpy(static_cast<std::uint8_t*>(surface->pixels) + surface->pitch * y,
               texture.pixels.data() + texture.Offset(0, y), static_cast<std::size_t>(texture.width) * 4);
  }
  const int failed = jpeg ? IMG_SaveJPG(surface, path.c_str(), 90) : IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (failed) return {};
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A texture of the given size filled with one colour.
inline engine::Texture Filled(int width, int height, std::vector<std::uint8_t> rgba) {
  engine::Texture t{width, height, {}};
  for (int i = 0; i < width * height; ++i) t.pixels.insert(t.pixels.end(), rgba.begin(), rgba.end());
  return t;
}

}  // namespace platform_testing
