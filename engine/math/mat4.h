#pragma once

#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace engine {

// A 4x4 column-vector matrix (m[row][col]); transforms points as M * p.
struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Mat4 Identity() { return {}; }
  // Translation * rotation * scale: scale first, then rotate, then move.
  static Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s);

  Mat4 operator*(const Mat4& o) const;
  Vec3 MultiplyPoint(const Vec3& p) const;
  Vec3 MultiplyVector(const Vec3& v) const;
  // The general inverse; a singular matrix gives the identity.
  Mat4 Inverse() const;
};

}  // namespace engine
