#include "platform/render/shade_plane.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

std::optional<ShadePlane> ShadePlane::Through(const SDL_FPoint (&p)[3], const SDL_Color (&c)[3]) {
  const float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y;
  const float e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
  const float area = e1x * e2y - e2x * e1y;
  if (!(std::fabs(area) > 1e-6f)) return std::nullopt;
  ShadePlane plane;
  const Uint8 SDL_Color::*channels[3] = {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b};
  for (int k = 0; k < 3; ++k) {
    const float v0 = c[0].*channels[k];
    const float d1 = c[1].*channels[k] - v0;
    const float d2 = c[2].*channels[k] - v0;
    plane.dx[k] = (d1 * e2y - d2 * e1y) / area;
    plane.dy[k] = (d2 * e1x - d1 * e2x) / area;
    plane.base[k] = v0 - plane.dx[k] * p[0].x - plane.dy[k] * p[0].y;
  }
  return plane;
}

ShadedSpans::ShadedSpans(const PixelTarget& pixels) : pixels_(pixels), opaque_(pixels.Pack({0, 0, 0, 255})) {
  // Where the target keeps each channel, read off its packing.
  shift_[0] = std::countr_zero(pixels.Pack({1, 0, 0, 255}) ^ opaque_);
  shift_[1] = std::countr_zero(pixels.Pack({0, 1, 0, 255}) ^ opaque_);
  shift_[2] = std::countr_zero(pixels.Pack({0, 0, 1, 255}) ^ opaque_);
}

void ShadedSpans::Fill(int y, int x0, int x1, const ShadePlane& plane) const {
  if (x0 >= x1) return;
  // 16.16 fixed point, one addition per channel and pixel, from the first
  // pixel's value to the last one's. Both ends are kept within 0..255, and
  // every value between two ends lies between them: no pixel needs cutting,
  // and no sum can overflow, whatever a sliver of a triangle makes of its
  // plane. Spans are short (a few pixels, on small faces), so the set-up is
  // kept to a few multiplications; a division only where an end was cut.
  constexpr float kOne = 65536.0f;
  const float cx = static_cast<float>(x0) + 0.5f;
  const float cy = static_cast<float>(y) + 0.5f;
  const float run = static_cast<float>(x1 - x0 - 1);
  std::int32_t value[3], step[3];
  for (int c = 0; c < 3; ++c) {
    const float from = plane.base[c] + plane.dx[c] * cx + plane.dy[c] * cy;
    const float to = from + plane.dx[c] * run;
    float slope = plane.dx[c];
    float start = from;
    if (!(from >= 0.0f && from <= 255.0f && to >= 0.0f && to <= 255.0f)) {
      start = std::clamp(from, 0.0f, 255.0f);
      slope = run > 0.0f ? (std::clamp(to, 0.0f, 255.0f) - start) / run : 0.0f;
    }
    // Half a step up, so the shift below rounds; the slope rounded toward
    // zero, so the values never overshoot the far end.
    value[c] = static_cast<std::int32_t>(start * kOne) + (1 << 15);
    step[c] = static_cast<std::int32_t>(slope * kOne);
  }
  std::uint32_t* row = pixels_.Row(y);
  int x = x0;
#if defined(__SSE2__)
  if (x1 - x0 >= 8) {
    __m128i lane[3], stride[3], counts[3];
    for (int c = 0; c < 3; ++c) {
      lane[c] = _mm_setr_epi32(value[c], value[c] + step[c], value[c] + 2 * step[c], value[c] + 3 * step[c]);
      stride[c] = _mm_set1_epi32(4 * step[c]);
      counts[c] = _mm_cvtsi32_si128(shift_[c]);
    }
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(opaque_));
    for (; x + 4 <= x1; x += 4) {
      __m128i word = alpha;
      for (int c = 0; c < 3; ++c) {
        word = _mm_or_si128(word, _mm_sll_epi32(_mm_srli_epi32(lane[c], 16), counts[c]));
        lane[c] = _mm_add_epi32(lane[c], stride[c]);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), word);
    }
    for (int c = 0; c < 3; ++c) value[c] = _mm_cvtsi128_si32(lane[c]);
  }
#endif
  for (; x < x1; ++x) {
    row[x] = opaque_ | (static_cast<std::uint32_t>(value[0] >> 16) << shift_[0]) |
             (static_cast<std::uint32_t>(value[1] >> 16) << shift_[1]) |
             (static_cast<std::uint32_t>(value[2] >> 16) << shift_[2]);
    for (int c = 0; c < 3; ++c) value[c] += step[c];
  }
}

}  // namespace platform
