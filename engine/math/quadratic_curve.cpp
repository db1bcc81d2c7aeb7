#include "engine/math/quadratic_curve.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// One axis: the lerp of the lerps a->b and b->c, as LerpUnclamped computes them.
float Axis(float a, float b, float c, float t) {
  const float ab = a + (b - a) * t;
  const float bc = b + (c - b) * t;
  return ab + (bc - ab) * t;
}

#if defined(__SSE2__)
// One axis for four steps at once, its constants broadcast once per curve.
struct Axis4 {
  Axis4(float a, float b, float c)
      : a(_mm_set1_ps(a)), b(_mm_set1_ps(b)), toB(_mm_set1_ps(b - a)), toC(_mm_set1_ps(c - b)) {}
  __m128 At(__m128 t) const {
    const __m128 ab = _mm_add_ps(a, _mm_mul_ps(toB, t));
    const __m128 bc = _mm_add_ps(b, _mm_mul_ps(toC, t));
    return _mm_add_ps(ab, _mm_mul_ps(_mm_sub_ps(bc, ab), t));
  }
  __m128 a, b, toB, toC;
};
#endif

}  // namespace

void SampleQuadratic(const Vec3& a, const Vec3& b, const Vec3& c, std::span<const float> steps, std::span<Vec3> out) {
  std::size_t i = 0;
#if defined(__SSE2__)
  static_assert(sizeof(Vec3) == 3 * sizeof(float), "points are written as packed floats");
  float* packed = reinterpret_cast<float*>(out.data());
  // Taken before the loop: the points written could otherwise be the inputs
  // read, for all the compiler knows.
  const Axis4 ax(a.x, b.x, c.x);
  const Axis4 ay(a.y, b.y, c.y);
  const Axis4 az(a.z, b.z, c.z);
  for (; i + 4 <= steps.size(); i += 4) {
    const __m128 t = _mm_loadu_ps(steps.data() + i);
    const __m128 x = ax.At(t);
    const __m128 y = ay.At(t);
    const __m128 z = az.At(t);
    // x0 y0 x1 y1 and x2 y2 x3 y3, woven with z into x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3.
    const __m128 low = _mm_unpacklo_ps(x, y);
    const __m128 high = _mm_unpackhi_ps(x, y);
    const __m128 z0x1 = _mm_shuffle_ps(z, low, _MM_SHUFFLE(2, 2, 0, 0));
    const __m128 y1z1 = _mm_shuffle_ps(low, z, _MM_SHUFFLE(1, 1, 3, 3));
    const __m128 z2x3 = _mm_shuffle_ps(z, high, _MM_SHUFFLE(2, 2, 2, 2));
    const __m128 y3z3 = _mm_shuffle_ps(high, z, _MM_SHUFFLE(3, 3, 3, 3));
    float* o = packed + 3 * i;
    _mm_storeu_ps(o, _mm_shuffle_ps(low, z0x1, _MM_SHUFFLE(2, 0, 1, 0)));
    _mm_storeu_ps(o + 4, _mm_shuffle_ps(y1z1, high, _MM_SHUFFLE(1, 0, 2, 0)));
    _mm_storeu_ps(o + 8, _mm_shuffle_ps(z2x3, y3z3, _MM_SHUFFLE(2, 0, 2, 0)));
  }
#endif
  const Vec3 from = a;
  const Vec3 control = b;
  const Vec3 to = c;
  for (; i < steps.size(); ++i) {
    const float t = steps[i];
    out[i] = {Axis(from.x, control.x, to.x, t), Axis(from.y, control.y, to.y, t), Axis(from.z, control.z, to.z, t)};
  }
}

}  // namespace engine
