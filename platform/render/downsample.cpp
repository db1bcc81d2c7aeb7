/*
 * Shrinks a picture by averaging each factor x factor block into one pixel, with colours summed in
 * proportion to their alpha and divided by the alpha sum.
 */
#include "platform/render/downsample.h"

#include <SDL.h>

namespace platform {

SurfacePtr Downsampled(const SDL_Surface& big, int factor) {
  // The factor is tested first, so the remainders never divide by zero.
  if (factor <= 0 || big.format->format != SDL_PIXELFORMAT_ARGB8888 || big.w % factor != 0 || big.h % factor != 0)
    return nullptr;
  const int width = big.w / factor;
  const int height = big.h / factor;
  SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!small) return nullptr;
  // Each colour sum can reach 65025 x samples, which fits 32 bits up to a factor of 257.
  const auto samples = static_cast<unsigned>(factor * factor);
  for (int y = 0; y < height; ++y) {
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(small->pixels) + y * small->pitch);
    for (int x = 0; x < width; ++x) {
      unsigned sumA = 0, sumR = 0, sumG = 0, sumB = 0;
      for (int sy = 0; sy < factor; ++sy) {
        const auto* in =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(big.pixels) + (y * factor + sy) * big.pitch);
        for (int sx = 0; sx < factor; ++sx) {
          const Uint32 p = in[x * factor + sx];
          const unsigned a = p >> 24;
          sumA += a;
          sumR += ((p >> 16) & 0xFF) * a;
          sumG += ((p >> 8) & 0xFF) * a;
          sumB += (p & 0xFF) * a;
        }
      }
      // One opaque white pixel among three clear ones gives alpha 255 / 4 = 63 but keeps red at
      // 65025 / 255 = 255.
      const unsigned a = sumA / samples;
      const unsigned r = sumA ? sumR / sumA : 0, g = sumA ? sumG / sumA : 0, b = sumA ? sumB / sumA : 0;
      out[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return small;
}

}  // namespace platform
