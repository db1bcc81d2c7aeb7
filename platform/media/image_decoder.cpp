#include "platform/media/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>

namespace platform {

namespace {

// The image library's loader of one format. Its generic loader is not used:
// it guesses the format from the content, so a file that starts as a JPEG
// could still reach the parser of another format.
using Loader = SDL_Surface* (*)(SDL_RWops*);

struct Header {
  Loader load = nullptr;
  int width = 0;
  int height = 0;
  std::string error;
};

int Be16(std::span<const std::uint8_t> b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }
std::uint32_t Be32(std::span<const std::uint8_t> b, std::size_t at) {
  return (static_cast<std::uint32_t>(b[at]) << 24) | (static_cast<std::uint32_t>(b[at + 1]) << 16) |
         (static_cast<std::uint32_t>(b[at + 2]) << 8) | b[at + 3];
}

// The first chunk of a PNG is its header: width and height, big-endian.
Header PngHeader(std::span<const std::uint8_t> b) {
  if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return {.error = "a PNG without its header"};
  const std::uint32_t w = Be32(b, 16), h = Be32(b, 20);
  const auto side = [](std::uint32_t v) { return v > INT_MAX ? INT_MAX : static_cast<int>(v); };
  return {.load = IMG_LoadPNG_RW, .width = side(w), .height = side(h), .error = {}};
}

// A JPEG's size sits in its frame header (one of the SOFn markers), found by
// walking the marker segments that come before it.
Header JpegHeader(std::span<const std::uint8_t> b) {
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) break;
    const int marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a segment
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) break;  // end of image, or its data, before any frame header
    const int length = Be16(b, at + 2);
    if (length < 2) break;
    const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frameHeader) {
      if (length < 7 || at + 9 > b.size()) break;
      return {.load = IMG_LoadJPG_RW, .width = Be16(b, at + 7), .height = Be16(b, at + 5), .error = {}};
    }
    at += 2 + static_cast<std::size_t>(length);
  }
  return {.error = "a JPEG without a readable frame header"};
}

Header ReadHeader(std::span<const std::uint8_t> b) {
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= sizeof(kPng) && std::memcmp(b.data(), kPng, sizeof(kPng)) == 0) return PngHeader(b);
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return JpegHeader(b);
  return {.error = "neither a PNG nor a JPEG"};
}

bool SideInRange(int side) { return side > 0 && side <= kMaxImageSide; }

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

ImageDecoded Fail(std::string why) { return {std::nullopt, "not a usable image: " + std::move(why)}; }

ImageDecoded Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Fail("too many bytes");
  const Header header = ReadHeader(bytes);
  if (!header.load) return Fail(header.error);
  if (!SideInRange(header.width) || !SideInRange(header.height)) {
    return Fail(std::to_string(header.width) + " x " + std::to_string(header.height) + " pixels (at most " +
                std::to_string(kMaxImageSide) + " on a side)");
  }

  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return Fail(SDL_GetError());
  const Surface decoded(header.load(source));
  SDL_RWclose(source);
  if (!decoded) return Fail(IMG_GetError());
  // The library's own reading of the size is the one the pixels follow.
  if (!SideInRange(decoded->w) || !SideInRange(decoded->h)) return Fail("a size that differs from its header");
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return Fail(SDL_GetError());

  engine::Texture texture;
  texture.width = rgba->w;
  texture.height = rgba->h;
  const std::size_t row = static_cast<std::size_t>(rgba->w) * engine::Texture::kBytesPerPixel;
  texture.pixels.resize(row * static_cast<std::size_t>(rgba->h));
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(texture.pixels.data() + row * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(rgba->pitch) * y, row);
  }
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  return {std::move(texture), {}};
}

}  // namespace

ImageDecoded DecodeImage(std::span<const std::uint8_t> bytes) noexcept {
  try {
    return Decode(bytes);
  } catch (const std::exception& e) {  // out of memory, in practice
    return {std::nullopt, std::string("cannot decode the image: ") + e.what()};
  }
}

}  // namespace platform
