#pragma once

#include <string>

#include "engine/animation/animation_controller.h"
#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/scene/script_component.h"

// Shows a character's animation state on a model made of rigid parts (the
// renderer has no skeletons): each frame it eases one part toward the pose of
// the controller's current state - a lean, a lift, a bob, a spin - so a throw,
// a hit or a fall can be told apart at a glance. Sits on the object of the
// AnimationController it reads; `part` is the child it moves.
class PoseDriver : public engine::ScriptComponent {
 public:
  engine::Ref<engine::Transform> part;

  struct Pose {
    float pitch = 0.0f;    // degrees, forward lean positive
    float roll = 0.0f;     // degrees
    float lift = 0.0f;     // units up
    float bob = 0.0f;      // height of the bob, units
    float bobRate = 0.0f;  // bobs per second
    float spin = 0.0f;     // degrees per second about the vertical
  };
  // The pose of a state by name; states not listed stand upright.
  static Pose PoseOf(const std::string& state);

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::AnimationController> _animator;
  const std::string* _state = nullptr;  // the state whose pose is the target
  Pose _target;
  Pose _current;
  engine::Vec3 _rest;
  float _yaw = 0.0f;
};
