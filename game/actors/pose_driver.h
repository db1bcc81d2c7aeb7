#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/core/ref.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/scene/script_component.h"

// Shows a character's animation on a model made of rigid parts (the renderer
// has no skeletons): every frame it samples the joint tracks of the clip the
// controller is playing and turns and moves the parts of those names, found
// under its own object, to match. When the state changes, the parts ease
// from where they were for a moment instead of jumping. A part no track of
// the clip names rests.
//
// While `holdPoint` holds something (a picked-up bomb hangs under it), the
// `reachJoint` part, an arm hanging along its -y, points at it instead: the
// hand carries what the character carries, wherever the clip would have put
// that arm. The hold point itself is never moved.
//
// Sits on the object of the AnimationController it reads.
class PoseDriver : public engine::ScriptComponent {
 public:
  engine::Ref<engine::Transform> holdPoint;
  std::string reachJoint = "ArmR";

  // How long a change of state eases, seconds of the controller's time.
  static constexpr float kBlendSeconds = 0.12f;

 protected:
  // The parts are looked up on the first frame, once whoever built the
  // figure has set the fields.
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  struct Pose {
    engine::Vec3 euler;
    engine::Vec3 offset;
  };
  struct Joint {
    std::string name;
    engine::Ref<engine::Transform> part;
    engine::Vec3 restPosition;
    engine::Quat restRotation;
    Pose from;                                  // where the last change of state found it
    Pose current;                               // what it was given last
    const engine::JointTrack* track = nullptr;  // the shown clip's, if it names this joint
  };

  // The turn that points `joint`'s -y at the hold point, in its parent's space.
  engine::Quat ReachRotation(const Joint& joint) const;

  engine::Ref<engine::AnimationController> _animator;
  std::vector<Joint> _joints;
  const std::string* _state = nullptr;  // the state whose clip is shown
  const engine::AnimationClip* _clip = nullptr;
  float _blend = 1.0f;  // 0 at a change of state, 1 once eased in
  float _reach = 0.0f;  // how far the reaching arm has turned to the hold point
  std::ptrdiff_t _reachIndex = -1;
};
