#include "game/actors/pose_driver.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/runtime/runtime.h"

namespace {

// How fast a pose is reached: most of the way in about a tenth of a second.
constexpr float kBlendRate = 14.0f;

float Toward(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

PoseDriver::Pose PoseDriver::PoseOf(const std::string& state) {
  if (state == "Run") return {.pitch = 8.0f, .bob = 0.06f, .bobRate = 3.3f};
  if (state == "Idle" || state == "IdleHome") return {.bob = 0.02f, .bobRate = 0.6f};
  if (state == "GetObject") return {.pitch = 25.0f, .lift = -0.15f};
  if (state == "ThrowObject") return {.pitch = -12.0f, .roll = -6.0f};
  if (state == "Hit") return {.pitch = -18.0f, .roll = 8.0f};
  if (state == "Death") return {.pitch = -85.0f, .lift = -0.55f};
  if (state == "Windance") return {.bob = 0.12f, .bobRate = 2.0f, .spin = 240.0f};
  if (state == "Victory" || state == "Jump") return {.lift = 0.1f, .bob = 0.18f, .bobRate = 1.6f};
  if (state == "Loser") return {.pitch = 28.0f, .lift = -0.1f};
  if (state == "ChangeSkin") return {.spin = 540.0f};
  if (state == "Skill") return {.pitch = -15.0f, .lift = 0.25f, .bob = 0.05f, .bobRate = 4.0f};
  return {};
}

void PoseDriver::OnCreated() {
  _animator = GetComponent<engine::AnimationController>();
  if (const engine::Transform* p = part.get()) _rest = p->localPosition();
}

void PoseDriver::OnFrame() {
  engine::Transform* p = part.get();
  const engine::AnimationController* animator = _animator.get();
  if (!p || !animator) return;
  // States are compared by the address of their name, so the lookup by name
  // runs once per state change, not every frame.
  const std::string& state = animator->currentStateName();
  if (&state != _state) {
    _state = &state;
    _target = PoseOf(state);
  }
  const float dt = runtime().clock().deltaTime();
  const float t = engine::mathf::Clamp01(dt * kBlendRate);
  _current.pitch = Toward(_current.pitch, _target.pitch, t);
  _current.roll = Toward(_current.roll, _target.roll, t);
  _current.lift = Toward(_current.lift, _target.lift, t);
  _current.bob = Toward(_current.bob, _target.bob, t);
  _current.bobRate = _target.bobRate;
  _yaw = _target.spin != 0.0f ? std::fmod(_yaw + _target.spin * dt, 360.0f)
                              : Toward(engine::mathf::WrapAngle(_yaw), 0.0f, t);
  const float phase = static_cast<float>(runtime().clock().time()) * _current.bobRate * 2.0f * engine::mathf::kPi;
  const float bob = _current.bob * 0.5f * (1.0f + std::sin(phase));
  p->SetLocalPosition(_rest + engine::Vec3{0.0f, _current.lift + bob, 0.0f});
  p->SetLocalEulerAngles({_current.pitch, _yaw, _current.roll});
}
