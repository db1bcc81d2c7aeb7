// What each kind of tween reads from its target at the start and writes at
// each step and at the end.
#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/tween/tween_slot.h"
#include "engine/tween/tweens.h"

namespace engine {

namespace {

float& Component(Vec3& v, std::uint8_t axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
float AxisOf(const Vec3& v, std::uint8_t axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// The punch's swing at progress p, as a fraction of its strength: 2 * vibrato
// half-waves (out, back past the start, ...) under a linear decay that reaches
// 0 at p = 1. Swings past the start are scaled by the elasticity.
float PunchSwing(float p, int vibrato, float elasticity) {
  p = mathf::Clamp01(p);
  const float wave = std::sin(p * 2.0f * static_cast<float>(vibrato) * mathf::kPi);
  return (wave < 0.0f ? wave * elasticity : wave) * (1.0f - p);
}

// The shake's offset at progress p: straight runs between its points, evenly
// spread over the duration.
Vec3 ShakeOffset(const std::vector<Vec3>& points, float p) {
  const std::size_t segments = points.size() - 1;
  const float f = mathf::Clamp01(p) * static_cast<float>(segments);
  const std::size_t i = std::min(static_cast<std::size_t>(f), segments - 1);
  return LerpUnclamped(points[i], points[i + 1], f - static_cast<float>(i));
}

Vec3 Snap(const Vec3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// A random unit vector using only the axes where mask is 1; zero when none is.
Vec3 RandomDirection(Random& random, const Vec3& mask) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const Vec3 v = Scale(Vec3{random.FloatRange(-1, 1), random.FloatRange(-1, 1), random.FloatRange(-1, 1)}, mask);
    const float len2 = v.LengthSquared();
    if (len2 > 1e-4f && len2 <= 1.0f) return v / std::sqrt(len2);
  }
  // Sixteen misses in a row are next to impossible; any allowed axis will do.
  if (mask.x != 0.0f) return Vec3::Right();
  if (mask.y != 0.0f) return Vec3::Up();
  if (mask.z != 0.0f) return Vec3::Forward();
  return Vec3{};
}

// `direction` turned by a random angle of up to `degrees`, staying within the
// masked axes.
Vec3 Turn(Random& random, const Vec3& direction, float degrees, const Vec3& mask) {
  if (degrees <= 0.0f) return direction;
  const int still = (mask.x == 0.0f) + (mask.y == 0.0f) + (mask.z == 0.0f);
  Vec3 axis;
  if (still == 1) {
    // A planar shake turns about the axis it does not use.
    axis = {1.0f - mask.x, 1.0f - mask.y, 1.0f - mask.z};
  } else {
    axis = Cross(direction, RandomDirection(random, Vec3::One())).Normalized();
    if (axis.LengthSquared() < 0.5f) return direction;
  }
  const Vec3 turned = Scale(Quat::AxisAngle(axis, random.FloatRange(-degrees, degrees)) * direction, mask);
  const Vec3 unit = turned.Normalized();
  return unit.LengthSquared() > 0.5f ? unit : direction;
}

}  // namespace

void Tweens::BuildShake(TweenSlot& s, float randomness, bool fadeOut) {
  const Vec3 mask{s.strength.x != 0.0f ? 1.0f : 0.0f, s.strength.y != 0.0f ? 1.0f : 0.0f,
                  s.strength.z != 0.0f ? 1.0f : 0.0f};
  const int n = s.vibrato;
  s.shakePoints.clear();
  s.shakePoints.reserve(static_cast<std::size_t>(n) + 2);
  s.shakePoints.push_back(Vec3{});
  Vec3 direction = RandomDirection(random_, mask);
  for (int k = 0; k < n; ++k) {
    if (k > 0) direction = Turn(random_, -direction, randomness, mask);
    const float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(n) : 1.0f;
    s.shakePoints.push_back(engine::Scale(direction, s.strength) * fade);
  }
  s.shakePoints.push_back(Vec3{});
}

void Tweens::Capture(TweenSlot& s) {
  Transform* t = s.transform.get();
  switch (s.kind) {
    case TweenKind::Move: s.from = t->position(); break;
    case TweenKind::LocalMove:
    case TweenKind::ShakePosition: s.from = t->localPosition(); break;
    case TweenKind::MoveAxis: s.fromValue = AxisOf(t->position(), s.axis); break;
    case TweenKind::LocalMoveAxis: s.fromValue = AxisOf(t->localPosition(), s.axis); break;
    case TweenKind::Rotate: s.fromRotation = t->rotation(); break;
    case TweenKind::LocalRotate: s.fromRotation = t->localRotation(); break;
    case TweenKind::Scale:
    case TweenKind::PunchScale: s.from = t->localScale(); break;
    case TweenKind::Value:
      if (!s.fromGiven) s.fromValue = s.getter ? s.getter() : 0.0f;
      break;
    case TweenKind::Path:
    case TweenKind::Sequence: break;
  }
}

void Tweens::Apply(TweenSlot& s, float p) {
  Transform* t = s.transform.get();
  switch (s.kind) {
    case TweenKind::Move: t->SetPosition(LerpUnclamped(s.from, s.to, p)); break;
    case TweenKind::LocalMove: t->SetLocalPosition(LerpUnclamped(s.from, s.to, p)); break;
    case TweenKind::MoveAxis: {
      Vec3 pos = t->position();
      Component(pos, s.axis) = mathf::LerpUnclamped(s.fromValue, s.toValue, p);
      t->SetPosition(pos);
      break;
    }
    case TweenKind::LocalMoveAxis: {
      Vec3 pos = t->localPosition();
      Component(pos, s.axis) = mathf::LerpUnclamped(s.fromValue, s.toValue, p);
      t->SetLocalPosition(pos);
      break;
    }
    case TweenKind::Rotate: t->SetRotation(Quat::SlerpUnclamped(s.fromRotation, s.toRotation, p)); break;
    case TweenKind::LocalRotate: t->SetLocalRotation(Quat::SlerpUnclamped(s.fromRotation, s.toRotation, p)); break;
    case TweenKind::Scale: t->SetLocalScale(LerpUnclamped(s.from, s.to, p)); break;
    case TweenKind::PunchScale: t->SetLocalScale(s.from + s.strength * PunchSwing(p, s.vibrato, s.elasticity)); break;
    case TweenKind::ShakePosition: {
      const Vec3 pos = s.from + ShakeOffset(s.shakePoints, p);
      t->SetLocalPosition(s.snapping ? Snap(pos) : pos);
      break;
    }
    case TweenKind::Value:
      if (s.setter) s.setter(mathf::LerpUnclamped(s.fromValue, s.toValue, p));
      break;
    case TweenKind::Path:
      if (!s.path.empty()) t->SetPosition(s.path.PointAtFraction(mathf::Clamp01(p)));
      break;
    case TweenKind::Sequence: break;
  }
}

void Tweens::ApplyEnd(TweenSlot& s) {
  Transform* t = s.transform.get();
  switch (s.kind) {
    case TweenKind::Move: t->SetPosition(s.to); break;
    case TweenKind::LocalMove: t->SetLocalPosition(s.to); break;
    case TweenKind::MoveAxis: {
      Vec3 pos = t->position();
      Component(pos, s.axis) = s.toValue;
      t->SetPosition(pos);
      break;
    }
    case TweenKind::LocalMoveAxis: {
      Vec3 pos = t->localPosition();
      Component(pos, s.axis) = s.toValue;
      t->SetLocalPosition(pos);
      break;
    }
    case TweenKind::Rotate: t->SetRotation(s.toRotation); break;
    case TweenKind::LocalRotate: t->SetLocalRotation(s.toRotation); break;
    case TweenKind::Scale: t->SetLocalScale(s.to); break;
    case TweenKind::PunchScale: t->SetLocalScale(s.from); break;
    case TweenKind::ShakePosition: t->SetLocalPosition(s.from); break;
    case TweenKind::Value:
      if (s.setter) s.setter(s.toValue);
      break;
    case TweenKind::Path:
      if (!s.path.empty()) t->SetPosition(s.path.waypoint(s.path.waypointCount() - 1));
      break;
    case TweenKind::Sequence: break;
  }
}

}  // namespace engine
