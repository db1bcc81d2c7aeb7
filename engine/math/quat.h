#pragma once

#include "engine/math/vec3.h"

namespace engine {

// A unit quaternion rotation. Euler angles are in degrees and mean: roll about
// z first, then pitch about x, then yaw about y (q = yaw * pitch * roll), so a
// positive yaw turns +z toward +x.
struct Quat {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quat Identity() { return {}; }
  static Quat AxisAngle(const Vec3& axis, float degrees);
  static Quat Euler(const Vec3& degrees);
  static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
  // The rotation whose +z points along forward and whose +y is as close to up as
  // possible. A zero forward gives the identity.
  static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::Up());
  // Spherical interpolation along the shorter arc; t clamped to [0, 1].
  static Quat Slerp(const Quat& a, const Quat& b, float t);
  // The same arc, extended past either end for t outside [0, 1] (eases that
  // overshoot).
  static Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);

  // Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const;
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;

  Quat operator*(const Quat& o) const;
  Vec3 operator*(const Vec3& v) const;
  constexpr bool operator==(const Quat&) const = default;
};

constexpr float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// The angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);

}  // namespace engine
