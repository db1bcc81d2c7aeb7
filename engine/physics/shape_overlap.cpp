#include "engine/physics/shape_overlap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kParallelEpsilon = 1e-6f;

float At(const Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The point in the box's own frame (coordinates along its axes from its centre).
Vec3 ToBoxFrame(const Vec3& p, const BoxShape& box) {
  const Vec3 d = p - box.center;
  return {Dot(d, box.axes[0]), Dot(d, box.axes[1]), Dot(d, box.axes[2])};
}

float SquaredExcess(const Vec3& local, const Vec3& half) {
  float sum = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float v = At(local, i);
    const float h = At(half, i);
    if (v > h)
      sum += (v - h) * (v - h);
    else if (v < -h)
      sum += (v + h) * (v + h);
  }
  return sum;
}

// Separating axis test over the 15 candidate axes of two oriented boxes.
bool BoxesOverlap(const BoxShape& a, const BoxShape& b) {
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Dot(a.axes[i], b.axes[j]);
      // The epsilon keeps near-parallel edge pairs, whose cross product is
      // almost zero, from reporting a separation that is only round-off.
      absR[i][j] = std::fabs(r[i][j]) + kParallelEpsilon;
    }
  }
  const Vec3 d = b.center - a.center;
  const float t[3] = {Dot(d, a.axes[0]), Dot(d, a.axes[1]), Dot(d, a.axes[2])};
  const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
  }
  // Axis a_i x b_j, for each of the nine edge pairs.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

struct OverlapVisitor {
  bool operator()(const SphereShape& a, const SphereShape& b) const {
    const float r = a.radius + b.radius;
    return (a.center - b.center).LengthSquared() <= r * r;
  }
  bool operator()(const SphereShape& s, const BoxShape& b) const {
    return SquaredDistancePointBox(s.center, b) <= s.radius * s.radius;
  }
  bool operator()(const SphereShape& s, const CapsuleShape& c) const {
    const float r = s.radius + c.radius;
    return SquaredDistancePointSegment(s.center, c.a, c.b) <= r * r;
  }
  bool operator()(const BoxShape& a, const BoxShape& b) const { return BoxesOverlap(a, b); }
  bool operator()(const CapsuleShape& c, const BoxShape& b) const {
    return SquaredDistanceSegmentBox(c.a, c.b, b) <= c.radius * c.radius;
  }
  bool operator()(const CapsuleShape& a, const CapsuleShape& b) const {
    const float r = a.radius + b.radius;
    return SquaredDistanceSegmentSegment(a.a, a.b, b.a, b.b) <= r * r;
  }
  bool operator()(const BoxShape& b, const SphereShape& s) const { return (*this)(s, b); }
  bool operator()(const CapsuleShape& c, const SphereShape& s) const { return (*this)(s, c); }
  bool operator()(const BoxShape& b, const CapsuleShape& c) const { return (*this)(c, b); }
};

}  // namespace

bool Overlaps(const WorldShape& a, const WorldShape& b) { return std::visit(OverlapVisitor{}, a, b); }

float SquaredDistancePointSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 ab = b - a;
  const float len2 = ab.LengthSquared();
  const float t = len2 > kParallelEpsilon ? Clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (a + ab * t - p).LengthSquared();
}

float SquaredDistanceSegmentSegment(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2) {
  // Closest points s on p1–q1 and t on p2–q2: solve the unclamped pair, clamp
  // s, derive t from s, and re-derive s if t had to be clamped.
  const Vec3 d1 = q1 - p1;
  const Vec3 d2 = q2 - p2;
  const Vec3 r = p1 - p2;
  const float a = Dot(d1, d1);
  const float e = Dot(d2, d2);
  const float f = Dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kParallelEpsilon && e <= kParallelEpsilon) return r.LengthSquared();
  if (a <= kParallelEpsilon) {
    t = Clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Dot(d1, r);
    if (e <= kParallelEpsilon) {
      s = Clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments: any s works, pick the start and let t settle it.
      s = denom > kParallelEpsilon * a * e ? Clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = Clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).LengthSquared();
}

float SquaredDistancePointBox(const Vec3& p, const BoxShape& box) {
  return SquaredExcess(ToBoxFrame(p, box), box.halfExtents);
}

float SquaredDistanceSegmentBox(const Vec3& a, const Vec3& b, const BoxShape& box) {
  // In the box's frame the squared distance along the segment, g(t), is a sum
  // of per-axis terms that are zero inside the slab and quadratic outside it.
  // Between the parameters where the segment crosses a slab face g is one
  // quadratic, so its minimum on each such piece has a closed form; g is
  // convex, and the least of the pieces' minima is the exact distance.
  const Vec3 p0 = ToBoxFrame(a, box);
  const Vec3 d = ToBoxFrame(b, box) - p0;
  const Vec3& half = box.halfExtents;

  float cuts[8] = {0.0f, 1.0f};
  int count = 2;
  for (int i = 0; i < 3; ++i) {
    const float di = At(d, i);
    if (std::fabs(di) <= kParallelEpsilon) continue;
    for (const float face : {-At(half, i), At(half, i)}) {
      const float t = (face - At(p0, i)) / di;
      if (!(t > 0.0f && t < 1.0f)) continue;
      // Insertion keeps the (at most eight) cuts sorted.
      int k = count++;
      for (; k > 1 && cuts[k - 1] > t; --k) cuts[k] = cuts[k - 1];
      cuts[k] = t;
    }
  }

  float best = SquaredExcess(p0, half);
  for (int k = 0; k + 1 < count; ++k) {
    const float t0 = cuts[k];
    const float t1 = cuts[k + 1];
    if (t1 <= t0) continue;
    const float mid = 0.5f * (t0 + t1);
    float num = 0.0f;
    float den = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float x = At(p0, i) + mid * At(d, i);
      const float h = At(half, i);
      if (x > h || x < -h) {
        const float face = x > h ? h : -h;
        num += At(d, i) * (At(p0, i) - face);
        den += At(d, i) * At(d, i);
      }
    }
    const float t = den > 0.0f ? Clamp(-num / den, t0, t1) : mid;
    best = std::min(best, SquaredExcess(p0 + d * t, half));
  }
  return best;
}

}  // namespace engine
