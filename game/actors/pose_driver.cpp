/*
 * Poses a model of rigid parts from the clip being played. The first frame gathers one joint per
 * part and records its rest pose; each later frame samples, blends and writes the joints, then
 * turns the reaching arm on top of the result. Poses are offsets from rest, so rest must be read
 * before any part is written.
 */
#include "game/actors/pose_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"

namespace {

// How fast the arm turns to a picked-up bomb and back: most of the way in a
// tenth of a second.
constexpr float kReachSeconds = 0.1f;

// Depth first, and the first match wins: a child is tested before its own subtree, and `under`
// itself is not tested.
engine::Transform* FindPart(engine::Transform& under, const std::string& name) {
  for (engine::Transform* child : under.children()) {
    if (child->sceneObject().name() == name) return child;
    if (engine::Transform* found = FindPart(*child, name)) return found;
  }
  return nullptr;
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Turned the short way round, so a spin that wraps past 360 does not unwind.
engine::Vec3 MixAngles(const engine::Vec3& a, const engine::Vec3& b, float t) {
  using engine::mathf::WrapAngle;
  // From 350 to 10 the difference of -340 wraps to 20, so half way is 360, not 180.
  return {a.x + WrapAngle(b.x - a.x) * t, a.y + WrapAngle(b.y - a.y) * t, a.z + WrapAngle(b.z - a.z) * t};
}

}  // namespace

void PoseDriver::OnFirstFrame() {
  _animator = GetComponent<engine::AnimationController>();
  const engine::AnimationController* animator = _animator.get();
  const engine::AnimatorDefinition* definition = animator ? animator->definition() : nullptr;
  if (!definition) return;
  for (const engine::AnimatorState& state : definition->states) {
    for (const engine::JointTrack& track : state.clip.tracks) {
      const bool known =
          std::any_of(_joints.begin(), _joints.end(), [&](const Joint& j) { return j.name == track.joint; });
      // Several states may track the same part; a second joint for it would write it twice a
      // frame.
      if (known) continue;
      engine::Transform* part = FindPart(transform(), track.joint);
      if (!part) continue;
      _joints.push_back({track.joint, part, part->localPosition(), part->localRotation(), {}, {}});
    }
  }
  // The reaching arm needs a joint even if no clip tracks it, or the reach would have no rest pose
  // to start from and return to.
  if (!std::any_of(_joints.begin(), _joints.end(), [&](const Joint& j) { return j.name == reachJoint; })) {
    if (engine::Transform* arm = FindPart(transform(), reachJoint)) {
      _joints.push_back({reachJoint, arm, arm->localPosition(), arm->localRotation(), {}, {}});
    }
  }
  for (std::size_t i = 0; i < _joints.size(); ++i) {
    if (_joints[i].name == reachJoint) _reachIndex = static_cast<std::ptrdiff_t>(i);
  }
}

void PoseDriver::OnFrame() {
  const engine::AnimationController* animator = _animator.get();
  if (!animator || !animator->definition()) return;
  const engine::AnimatorDefinition& definition = *animator->definition();
  // States are compared by the address of their name, so the search by name
  // runs once per change of state, not every frame.
  const std::string& state = animator->currentStateName();
  if (&state != _state) {
    _state = &state;
    _clip = nullptr;
    for (const engine::AnimatorState& s : definition.states) {
      if (s.name == state) _clip = &s.clip;
    }
    for (Joint& joint : _joints) {
      // Easing starts from the pose last given, not from the old clip's target, so a change of
      // state in the middle of a blend does not jump.
      joint.from = joint.current;
      joint.track = nullptr;
      if (!_clip) continue;
      for (const engine::JointTrack& track : _clip->tracks) {
        if (track.joint == joint.name) joint.track = &track;
      }
    }
    _blend = 0.0f;
  }
  const bool scaled = animator->updateMode() == engine::AnimationController::UpdateMode::Scaled;
  // The easing follows the animator's own clock, so it slows or stops together with the clip.
  const float dt = scaled ? runtime().clock().deltaTime() : runtime().clock().unscaledDeltaTime();
  _blend = std::min(1.0f, _blend + dt / kBlendSeconds);
  const float blend = Smooth(_blend);

  float time = static_cast<float>(animator->currentStateTime());
  // At time 5 a looping clip of length 2 is sampled at 1, one that does not loop at 2. The length
  // test also keeps fmod from dividing by zero.
  if (_clip && _clip->length > 0.0f) {
    time = _clip->loops ? std::fmod(time, _clip->length) : std::min(time, _clip->length);
  }
  for (std::size_t i = 0; i < _joints.size(); ++i) {
    Joint& joint = _joints[i];
    Pose target;
    if (joint.track) {
      const engine::JointKey key = joint.track->Sample(time);
      target = {key.euler, key.offset};
    }
    // Once eased in, the target is taken exactly. Mixing from 350 to 10 would end at 370, the same
    // turn but unequal to 10 in the comparison below.
    const Pose next = blend >= 1.0f ? target
                                    : Pose{MixAngles(joint.from.euler, target.euler, blend),
                                           engine::LerpUnclamped(joint.from.offset, target.offset, blend)};
    // A joint that stays where it was is left alone (most rest, most
    // frames), but for the reaching arm, which the reach below may have
    // turned since.
    const bool moved = !(next.euler == joint.current.euler && next.offset == joint.current.offset);
    joint.current = next;
    if (!moved && static_cast<std::ptrdiff_t>(i) != _reachIndex) continue;
    if (engine::Transform* part = joint.part.get()) {
      part->SetLocalPosition(joint.restPosition + joint.current.offset);
      part->SetLocalRotation(joint.restRotation * engine::Quat::Euler(joint.current.euler));
    }
  }

  const engine::Transform* hold = holdPoint.get();
  const bool holding = hold && hold->childCount() > 0;
  // The reach grows while something is held and shrinks at the same rate afterwards: a frame of
  // 0.02 s moves it by 0.2, so a full turn takes five frames.
  _reach = std::clamp(_reach + (holding ? dt : -dt) / kReachSeconds, 0.0f, 1.0f);
  if (_reach > 0.0f && _reachIndex >= 0) {
    const Joint& arm = _joints[static_cast<std::size_t>(_reachIndex)];
    if (engine::Transform* part = arm.part.get()) {
      // Starts from the rotation the loop has just written, so this must come after it. As the
      // loop rewrites this arm every frame, the turn does not add up.
      part->SetLocalRotation(engine::Quat::Slerp(part->localRotation(), ReachRotation(arm), Smooth(_reach)));
    }
  }
}

// Works in the parent's space, where local rotations apply. The cross product of down and the
// wanted direction gives the axis, their dot product the angle: for a direction of (0, 0, 1) that
// is 90 degrees about (-1, 0, 0).
engine::Quat PoseDriver::ReachRotation(const Joint& joint) const {
  const engine::Transform* part = joint.part.get();
  const engine::Transform* hold = holdPoint.get();
  if (!part || !hold || !part->parent()) return joint.restRotation;
  const engine::Vec3 target = part->parent()->InverseTransformPoint(hold->position());
  const engine::Vec3 to = (target - part->localPosition()).Normalized();
  const engine::Vec3 down{0.0f, -1.0f, 0.0f};
  if (to == engine::Vec3{}) return joint.restRotation;
  const engine::Vec3 axis = engine::Cross(down, to);
  // Rounding can carry the dot product slightly past 1, where acos has no result.
  const float angle = std::acos(std::clamp(engine::Dot(down, to), -1.0f, 1.0f)) * engine::mathf::kRadToDeg;
  // Parallel directions leave no axis. Pointing down already needs no turn; pointing up takes a
  // half turn about x.
  if (axis.Length() < 1e-6f)
    return angle < 90.0f ? engine::Quat::Identity() : engine::Quat::AxisAngle({1, 0, 0}, 180.0f);
  return engine::Quat::AxisAngle(axis.Normalized(), angle);
}
