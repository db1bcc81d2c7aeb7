#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/joint_track.h"

// What an animation controller plays: its parameters, states, transitions and
// the events its clips raise. Plain data, filled in by content and shared by
// every controller that plays the same character:
//
//   auto def = std::make_shared<engine::AnimatorDefinition>();
//   def->parameters = {engine::AnimatorParameter::Bool("Hit")};
//   def->states = {{.name = "Idle", .clip = {.name = "idle", .length = 1, .loops = true}},
//                  {.name = "Hit", .clip = {.name = "hit", .length = 0.5f, .events = {{0.5f, "EndHit"}}}}};
//   def->transitions = {engine::AnimatorTransition::FromAny("Hit", {engine::TransitionCondition::IsTrue("Hit")})};
//   object.AddComponent<engine::AnimationController>(def);
namespace engine {

enum class AnimatorParameterType { Bool, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  // The value a controller starts with (and returns to when switched off);
  // a bool parameter reads it as value != 0.
  float defaultValue = 0.0f;

  static AnimatorParameter Bool(std::string name, bool value = false) {
    return {std::move(name), AnimatorParameterType::Bool, value ? 1.0f : 0.0f};
  }
  static AnimatorParameter Float(std::string name, float value = 0.0f) {
    return {std::move(name), AnimatorParameterType::Float, value};
  }
};

// An event raised when the clip's playhead passes `time`, in seconds of clip
// time from the clip's start (0 to the clip's length; an event at the length
// is the clip's end). `handler` is the name offered to the model's receivers.
struct AnimationEventMark {
  float time = 0.0f;
  std::string handler;
};

struct AnimationClip {
  std::string name;
  // Seconds at speed 1. A clip of length 0 is over as soon as it starts.
  float length = 1.0f;
  // A looping clip starts over at its end (and raises its events again); one
  // that does not loop holds its last frame.
  bool loops = false;
  // Any order; events at the same time are raised in this order.
  std::vector<AnimationEventMark> events = {};
  // How the model's parts move through the clip (none: they stay at rest).
  std::vector<JointTrack> tracks = {};
};

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  // Playback rate of the clip in this state (2 = twice as fast); not negative.
  float speed = 1.0f;
};

enum class ConditionMode { IsTrue, IsFalse, Greater, Less };

// One test on a parameter: IsTrue/IsFalse for a bool, Greater/Less than
// `threshold` (strictly) for a float.
struct TransitionCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::IsTrue;
  float threshold = 0.0f;

  static TransitionCondition IsTrue(std::string p) { return {std::move(p), ConditionMode::IsTrue, 0.0f}; }
  static TransitionCondition IsFalse(std::string p) { return {std::move(p), ConditionMode::IsFalse, 0.0f}; }
  static TransitionCondition Greater(std::string p, float t) { return {std::move(p), ConditionMode::Greater, t}; }
  static TransitionCondition Less(std::string p, float t) { return {std::move(p), ConditionMode::Less, t}; }
};

// A switch to `to`, taken when every condition holds and, with an exit time,
// once the current state has played that far (normalized: 1 = one full clip;
// on a looping clip it keeps counting, so 2 = the end of the second loop).
// A transition from any state never fires into the state that is already
// current, so a condition that stays true does not restart it every frame.
struct AnimatorTransition {
  std::string from;  // ignored when fromAnyState
  bool fromAnyState = false;
  std::string to;
  std::vector<TransitionCondition> conditions = {};
  std::optional<float> exitTime = std::nullopt;

  static AnimatorTransition From(std::string from, std::string to, std::vector<TransitionCondition> conditions = {},
                                 std::optional<float> exitTime = std::nullopt) {
    return {std::move(from), false, std::move(to), std::move(conditions), exitTime};
  }
  static AnimatorTransition FromAny(std::string to, std::vector<TransitionCondition> conditions,
                                    std::optional<float> exitTime = std::nullopt) {
    return {{}, true, std::move(to), std::move(conditions), exitTime};
  }
};

struct AnimatorDefinition {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  // The state a controller starts in; empty = the first state.
  std::string defaultState;
  // Checked in this order after each advance; the first that matches is taken.
  std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
