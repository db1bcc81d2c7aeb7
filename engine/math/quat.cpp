/*
 * Builds rotations from an axis, Euler angles or a look direction, combines and blends them, and
 * reads angles back out. LookRotation and EulerAngles pass through a 3x3 matrix: the first fills
 * its columns and lets FromBasis extract the quaternion, the second expands a normalized
 * quaternion with ToBasis and reads single entries. Angles are degrees at the interface and
 * radians inside.
 */
#include "engine/math/quat.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

// The half angle enters because a rotation applies the quaternion on both sides of the vector: 90
// degrees about +y gives (0, 0.707, 0, 0.707).
Quat Quat::AxisAngle(const Vec3& axis, float degrees) {
  const Vec3 n = axis.Normalized();
  const float half = degrees * mathf::kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(const Vec3& d) {
  return AxisAngle(Vec3::Up(), d.y) * AxisAngle(Vec3::Right(), d.x) * AxisAngle(Vec3::Forward(), d.z);
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(const Vec3& v) const {
  // v' = v + 2w(q x v) + 2(q x (q x v)), the expanded form of q v q*.
  const Vec3 q{x, y, z};
  // Both remaining terms share this doubled cross product. The shortcut holds for unit quaternions
  // only.
  const Vec3 t = Cross(q, v) * 2.0f;
  return v + t * w + Cross(q, t);
}

Quat Quat::Normalized() const {
  const float len = std::sqrt(x * x + y * y + z * z + w * w);
  // A length this close to 0 has no usable direction, and dividing by it would give infinities or
  // NaN.
  if (len < 1e-12f) return Identity();
  return {x / len, y / len, z / len, w / len};
}

namespace {

// Rotation matrix entries m[row][col] of a unit quaternion.
struct Basis {
  float m[3][3];
};

Basis ToBasis(const Quat& q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  return {{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
           {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
           {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}}};
}

Quat FromBasis(const Basis& b) {
  const auto& m = b.m;
  // For a rotation matrix the trace equals 4w² - 1, so a positive trace keeps w above one half and
  // s = 4w a sound divisor. The identity has trace 3, giving s = 4 and w = 1.
  const float trace = m[0][0] + m[1][1] + m[2][2];
  Quat q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25f * s};
  } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
    // With w small, the largest diagonal entry picks the component to divide by. A half turn about
    // +x has diagonal (1, -1, -1), so s = 4, x = 1 and w = 0.
    const float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2.0f;
    q = {0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
  } else if (m[1][1] > m[2][2]) {
    const float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2.0f;
    q = {(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
  } else {
    const float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2.0f;
    q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[1][0] - m[0][1]) / s};
  }
  return q.Normalized();
}

float Wrap360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // Adding 360 to a tiny negative angle can round to exactly 360, which would fall outside [0,
  // 360).
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

}  // namespace

Vec3 Quat::EulerAngles() const {
  // With R = Ry * Rx * Rz: m12 = -sin(x), m02 / m22 = tan(y), m10 / m11 = tan(z).
  const Basis b = ToBasis(Normalized());
  const auto& m = b.m;
  // Rounding can push the entry just past 1, where asin returns NaN.
  const float sx = std::clamp(-m[1][2], -1.0f, 1.0f);
  const float ex = std::asin(sx);
  float ey, ez;
  // The entries read in this branch all carry a factor cos(x), so near a pitch of 90 or 270
  // degrees they shrink to noise.
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(m[0][2], m[2][2]);
    ez = std::atan2(m[1][0], m[1][1]);
  } else {
    // Gimbal lock: yaw and roll share an axis; put it all into yaw.
    ey = std::atan2(-m[2][0], m[0][0]);
    ez = 0.0f;
  }
  return {Wrap360(ex * mathf::kRadToDeg), Wrap360(ey * mathf::kRadToDeg), Wrap360(ez * mathf::kRadToDeg)};
}

Quat Quat::LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 f = forward.Normalized();
  if (f.LengthSquared() < 1e-12f) return Identity();
  Vec3 r = Cross(up, f);
  if (r.LengthSquared() < 1e-12f) {
    // Looking straight along up: any right vector perpendicular to f will do.
    r = Cross(std::fabs(f.x) < 0.9f ? Vec3::Right() : Vec3::Forward(), f);
  }
  r = r.Normalized();
  // f and r are perpendicular unit vectors by now, so u needs no normalizing.
  const Vec3 u = Cross(f, r);
  return FromBasis({{{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}}});
}

Quat Quat::Slerp(const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, mathf::Clamp01(t)); }

Quat Quat::SlerpUnclamped(const Quat& a, const Quat& bIn, float t) {
  Quat b = bIn;
  float cosTheta = Dot(a, b);
  // A quaternion and its negation are the same rotation; flipping one side selects the shorter
  // arc.
  if (cosTheta < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // For nearly equal rotations sinTheta approaches 0, so a normalized straight blend replaces the
  // division.
  if (cosTheta > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  }
  const float theta = std::acos(cosTheta);
  const float sinTheta = std::sin(theta);
  // The weights run from (1, 0) at t = 0 to (0, 1) at t = 1 and keep the result at unit length for
  // unit inputs.
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Angle(const Quat& a, const Quat& b) {
  // The absolute value treats q and -q as equal, and the cap keeps acos in its domain.
  const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  return 2.0f * std::acos(d) * mathf::kRadToDeg;
}

}  // namespace engine
