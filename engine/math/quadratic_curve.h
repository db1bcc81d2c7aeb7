#pragma once

#include <span>

#include "engine/math/vec3.h"

namespace engine {

// Fills out[i] with the quadratic curve from `a` through control point `b` to
// `c` at steps[i], exactly as LerpUnclamped(LerpUnclamped(a, b, t),
// LerpUnclamped(b, c, t), t) gives it, bit for bit. Where the CPU has SSE2
// four points are made at once, with the same operations in the same order.
// `out` must be as long as `steps`.
void SampleQuadratic(const Vec3& a, const Vec3& b, const Vec3& c, std::span<const float> steps, std::span<Vec3> out);

}  // namespace engine
