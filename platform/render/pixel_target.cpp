#include "platform/render/pixel_target.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PM_BLEND_AVX2 1
#endif

namespace platform {

std::optional<PixelTarget> PixelTarget::Of(SDL_Surface* surface, const SDL_Rect& area) {
  if (!surface || !surface->pixels || SDL_MUSTLOCK(surface) || surface->pitch % 4 != 0) return std::nullopt;
  const SDL_PixelFormat* f = surface->format;
  const bool eightBitChannels =
      f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 && (f->Amask == 0 || f->Aloss == 0);
  if (!eightBitChannels) return std::nullopt;
  const int x0 = std::clamp(area.x, 0, surface->w);
  const int y0 = std::clamp(area.y, 0, surface->h);
  const int x1 = std::clamp(area.x + area.w, 0, surface->w);
  const int y1 = std::clamp(area.y + area.h, 0, surface->h);
  PixelTarget t;
  t.pitch_ = surface->pitch / 4;
  t.pixels_ = static_cast<std::uint32_t*>(surface->pixels) + y0 * t.pitch_ + x0;
  t.width_ = x1 - x0;
  t.height_ = y1 - y0;
  t.rShift_ = f->Rshift;
  t.gShift_ = f->Gshift;
  t.bShift_ = f->Bshift;
  t.alphaBits_ = f->Amask;
  // The channels' bytes, and where no channel is (what a blend leaves to
  // the alpha bits).
  t.alphaMask_ = ~((0xFFu << t.rShift_) | (0xFFu << t.gShift_) | (0xFFu << t.bShift_));
  t.imageLayout_ = t.rShift_ == 16 && t.gShift_ == 8 && t.bShift_ == 0;
  return t;
}

namespace {

#if defined(__SSE2__)
// Div255 on eight 16-bit lanes.
inline __m128i Div255Lanes(__m128i v) {
  v = _mm_add_epi16(v, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}
// Two pixels' bytes as 16-bit lanes, and back.
inline __m128i Low(__m128i v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
inline __m128i High(__m128i v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
#endif

#if defined(PM_BLEND_AVX2)
__attribute__((target("avx2"))) inline __m256i Div255Wide(__m256i v) {
  v = _mm256_add_epi16(v, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), 8);
}

// Four pixels as 16-bit lanes in each half: the image's, tinted, over the
// target's.
__attribute__((target("avx2"))) inline __m256i BlendWide(__m256i s16, __m256i d16, __m256i modulate) {
  s16 = Div255Wide(_mm256_mullo_epi16(s16, modulate));
  const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF);
  return Div255Wide(_mm256_add_epi16(_mm256_mullo_epi16(s16, a),
                                     _mm256_mullo_epi16(d16, _mm256_sub_epi16(_mm256_set1_epi16(255), a))));
}

// Eight pixels at a time where the CPU has AVX2: the same steps as the SSE2
// loop below, on twice the width (the byte unpacking and packing work within
// each 128-bit half, so the pixels come back in their order). Returns how
// many pixels it did, a multiple of eight.
__attribute__((target("avx2"))) int BlendRowWide(const std::uint32_t* in, std::uint32_t* out, int count,
                                                 const std::uint32_t (&m)[4], std::uint32_t alphaBits) {
  const __m256i modulate = _mm256_setr_epi16(
      static_cast<short>(m[0]), static_cast<short>(m[1]), static_cast<short>(m[2]), static_cast<short>(m[3]),
      static_cast<short>(m[0]), static_cast<short>(m[1]), static_cast<short>(m[2]), static_cast<short>(m[3]),
      static_cast<short>(m[0]), static_cast<short>(m[1]), static_cast<short>(m[2]), static_cast<short>(m[3]),
      static_cast<short>(m[0]), static_cast<short>(m[1]), static_cast<short>(m[2]), static_cast<short>(m[3]));
  const __m256i colour = _mm256_set1_epi32(0x00FFFFFF);
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(alphaBits));
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(255);
  const bool untinted = m[0] == 255 && m[1] == 255 && m[2] == 255 && m[3] == 255;
  int k = 0;
  for (; k + 8 <= count; k += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + k));
    const __m256i sourceAlpha = _mm256_srli_epi32(s, 24);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sourceAlpha, zero)) == -1) continue;
    if (untinted && _mm256_movemask_epi8(_mm256_cmpeq_epi32(sourceAlpha, opaque)) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_or_si256(_mm256_and_si256(s, colour), alpha));
      continue;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + k));
    const __m256i lo = BlendWide(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), modulate);
    const __m256i hi = BlendWide(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), modulate);
    const __m256i mixed = _mm256_packus_epi16(lo, hi);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_or_si256(_mm256_and_si256(mixed, colour), alpha));
  }
  return k;
}

bool HasWideBlend() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

void PixelTarget::BlendImage(const SDL_Surface& image, SDL_Rect source, int x, int y, SDL_Color mod) const {
  if (image.format->format != SDL_PIXELFORMAT_ARGB8888 || mod.a == 0) return;
  // The source cut to the image, then the destination to the area, moving
  // the other side's corner along.
  source.w = std::min(source.w, image.w - source.x);
  source.h = std::min(source.h, image.h - source.y);
  if (source.x < 0) {
    x -= source.x;
    source.w += source.x;
    source.x = 0;
  }
  if (source.y < 0) {
    y -= source.y;
    source.h += source.y;
    source.y = 0;
  }
  if (x < 0) {
    source.x -= x;
    source.w += x;
    x = 0;
  }
  if (y < 0) {
    source.y -= y;
    source.h += y;
    y = 0;
  }
  source.w = std::min(source.w, width_ - x);
  source.h = std::min(source.h, height_ - y);
  if (source.w <= 0 || source.h <= 0) return;
  const std::uint32_t m[4] = {mod.b, mod.g, mod.r, mod.a};  // the image's byte order
  for (int row = 0; row < source.h; ++row) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(image.pixels) +
                                                            (source.y + row) * image.pitch) +
                     source.x;
    BlendRow(in, Row(y + row) + x, source.w, m);
  }
}

void PixelTarget::BlendRow(const std::uint32_t* in, std::uint32_t* out, int count, const std::uint32_t (&m)[4]) const {
  // Each pixel: its colour and alpha times `mod`, then
  // (s a + d (255 - a)) / 255 per channel, rounded once. Icons and glyphs are
  // mostly clear with solid insides, so four pixels at a time are first
  // tested: four clear ones are left alone, and four solid ones under an
  // untinted, opaque `mod` come out as the image's own colours (what the
  // blend would give), leaving only the edges to blend.
  int k = 0;
#if defined(PM_BLEND_AVX2)
  if (imageLayout_ && HasWideBlend()) k = BlendRowWide(in, out, count, m, alphaBits_);
#endif
#if defined(__SSE2__)
  if (imageLayout_) {
    const __m128i modulate = _mm_setr_epi16(
        static_cast<short>(m[0]), static_cast<short>(m[1]), static_cast<short>(m[2]), static_cast<short>(m[3]),
        static_cast<short>(m[0]), static_cast<short>(m[1]), static_cast<short>(m[2]), static_cast<short>(m[3]));
    const __m128i full = _mm_set1_epi16(255);
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(alphaBits_));
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(255);
    const bool untinted = m[0] == 255 && m[1] == 255 && m[2] == 255 && m[3] == 255;
    for (; k + 4 <= count; k += 4) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + k));
      const __m128i sourceAlpha = _mm_srli_epi32(s, 24);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(sourceAlpha, zero)) == 0xFFFF) continue;
      if (untinted && _mm_movemask_epi8(_mm_cmpeq_epi32(sourceAlpha, opaque)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_or_si128(_mm_and_si128(s, colour), alpha));
        continue;
      }
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + k));
      auto blend = [&](__m128i s16, __m128i d16) {
        s16 = Div255Lanes(_mm_mullo_epi16(s16, modulate));
        // Each pixel's alpha (lane 3 of its four) in all its lanes.
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
        return Div255Lanes(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(full, a))));
      };
      const __m128i mixed = _mm_packus_epi16(blend(Low(s), Low(d)), blend(High(s), High(d)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_or_si128(_mm_and_si128(mixed, colour), alpha));
    }
  }
#endif
  for (; k < count; ++k) BlendPixel(out[k], in[k], m);
}

void PixelTarget::BlendPixel(std::uint32_t& out, std::uint32_t p, const std::uint32_t (&mod)[4]) const {
  const std::uint32_t a = Div255((p >> 24) * mod[3]);
  if (a == 0) return;
  const std::uint32_t d = out;
  auto mix = [&](int from, std::uint32_t tint, int shift) {
    const std::uint32_t s = Div255(((p >> from) & 0xFF) * tint);
    return Div255(s * a + ((d >> shift) & 0xFF) * (255 - a)) << shift;
  };
  out = mix(16, mod[2], rShift_) | mix(8, mod[1], gShift_) | mix(0, mod[0], bShift_) | alphaBits_;
}

void PixelTarget::BlendImageScaled(const SDL_Surface& image, const SDL_Rect& to, SDL_Color mod) const {
  if (image.format->format != SDL_PIXELFORMAT_ARGB8888 || mod.a == 0 || to.w <= 0 || to.h <= 0) return;
  const int x0 = std::max(to.x, 0), x1 = std::min(to.x + to.w, width_);
  const int y0 = std::max(to.y, 0), y1 = std::min(to.y + to.h, height_);
  if (x0 >= x1) return;
  const std::uint32_t m[4] = {mod.b, mod.g, mod.r, mod.a};
  // The image column under pixel x's centre is
  // ((x - to.x) 2 + 1) w / (2 to.w): a quotient stepped along the row
  // rather than divided out per pixel.
  const std::int64_t denominator = 2 * static_cast<std::int64_t>(to.w);
  const std::int64_t step = 2 * static_cast<std::int64_t>(image.w);
  const std::int64_t wholeStep = step / denominator, partStep = step % denominator;
  const std::int64_t first = (static_cast<std::int64_t>(x0 - to.x) * 2 + 1) * image.w;
  // The row's image pixels under the destination, a stretch at a time, then
  // blended as an unscaled row.
  constexpr int kStretch = 256;
  std::uint32_t picked[kStretch];
  for (int y = y0; y < y1; ++y) {
    // The image row under each pixel's centre.
    const int sy = static_cast<int>((static_cast<std::int64_t>(y - to.y) * 2 + 1) * image.h / (2 * to.h));
    const auto* in =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(image.pixels) + sy * image.pitch);
    std::uint32_t* out = Row(y);
    std::int64_t column = first / denominator, rest = first % denominator;
    for (int x = x0; x < x1; x += kStretch) {
      const int n = std::min(kStretch, x1 - x);
      for (int i = 0; i < n; ++i) {
        picked[i] = in[column];
        column += wholeStep;
        rest += partStep;
        if (rest >= denominator) {
          rest -= denominator;
          ++column;
        }
      }
      BlendRow(picked, out + x, n, m);
    }
  }
}

void PixelTarget::BlendSpan(int y, int x0, int x1, SDL_Color c) const {
  const std::uint32_t a = c.a;
  const std::uint32_t keep = 255 - a;
  std::uint32_t* row = Row(y);
  int x = x0;
#if defined(__SSE2__)
  // The source's share of each channel in its byte's lane; the alpha lane's
  // result is replaced.
  std::uint16_t share[4] = {0, 0, 0, 0};
  share[rShift_ / 8] = static_cast<std::uint16_t>(c.r * a);
  share[gShift_ / 8] = static_cast<std::uint16_t>(c.g * a);
  share[bShift_ / 8] = static_cast<std::uint16_t>(c.b * a);
  const __m128i source =
      _mm_setr_epi16(static_cast<short>(share[0]), static_cast<short>(share[1]), static_cast<short>(share[2]),
                     static_cast<short>(share[3]), static_cast<short>(share[0]), static_cast<short>(share[1]),
                     static_cast<short>(share[2]), static_cast<short>(share[3]));
  const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i colour = _mm_set1_epi32(static_cast<int>(~alphaMask_));
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(alphaBits_));
  for (; x + 4 <= x1; x += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const __m128i lo = Div255Lanes(_mm_add_epi16(_mm_mullo_epi16(Low(d), keep16), source));
    const __m128i hi = Div255Lanes(_mm_add_epi16(_mm_mullo_epi16(High(d), keep16), source));
    const __m128i mixed = _mm_packus_epi16(lo, hi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_or_si128(_mm_and_si128(mixed, colour), alpha));
  }
#endif
  for (; x < x1; ++x) {
    const std::uint32_t d = row[x];
    // (s a + d (255 - a)) / 255, rounded, per channel.
    auto mix = [&](std::uint32_t channel, int shift) {
      return Div255(channel * a + ((d >> shift) & 0xFF) * keep) << shift;
    };
    row[x] = mix(c.r, rShift_) | mix(c.g, gShift_) | mix(c.b, bShift_) | alphaBits_;
  }
}

}  // namespace platform
