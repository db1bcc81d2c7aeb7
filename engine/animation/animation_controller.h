#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_definition.h"
#include "engine/scene/component.h"

// Plays an AnimatorDefinition on a model: parameters in, state changes and
// animation events out. Parameters are set by name, or by a hash computed once:
//
//   auto& anim = model.AddComponent<engine::AnimationController>(definition);
//   anim.SetBool("Run", true);
//   static const std::int32_t axis = engine::AnimationController::StringToHash("AxisX");
//   anim.SetFloat(axis, 0.5f);
//
// Every frame the AnimationSystem advances the current state's clip, raises the
// events whose marks the playhead passed (offered to the AnimationEventReceiver
// components of the same object), then takes the first transition that matches.
namespace engine {

class AnimationController final : public Component {
 public:
  enum class UpdateMode {
    Scaled,    // game time: frozen while the time scale is 0
    Unscaled,  // real time: keeps playing at time scale 0 (UI under a pause)
  };

  explicit AnimationController(std::shared_ptr<const AnimatorDefinition> definition = nullptr);
  ~AnimationController() override;

  // A stable 32-bit hash of a name (FNV-1a), the same in every run and build.
  static constexpr std::int32_t StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
      h ^= static_cast<unsigned char>(c);
      h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
  }

  // Replaces what is played: parameters take their defaults and the default
  // state starts from 0. Broken parts of a definition (unknown states or
  // parameters, conditions of the wrong kind) are logged and left out.
  void SetDefinition(std::shared_ptr<const AnimatorDefinition> definition);
  const AnimatorDefinition* definition() const { return definition_.get(); }

  UpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }

  // --- parameters
  // An unknown name or hash, or a parameter of the other kind, is logged (once
  // per name for this controller) and changes nothing; reads then give
  // false / 0.
  void SetBool(std::string_view name, bool value);
  void SetBool(std::int32_t hash, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(std::int32_t hash) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(std::int32_t hash, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(std::int32_t hash) const;

  // --- state
  // Switches to the named state at once, from its start. Playing the state
  // that is already current leaves it running (no restart); an unknown name
  // is logged and changes nothing.
  void Play(std::string_view stateName);
  // Empty when there is no definition.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view stateName) const;
  // Seconds of clip time played since the state was entered (speed applied;
  // keeps counting past the end of a held clip and across loops).
  double currentStateTime() const { return stateTime_; }
  // currentStateTime over the clip's length: 1 = one full clip.
  double currentNormalizedTime() const;

  // Advances by `seconds` of this controller's time: the AnimationSystem calls
  // it every frame with the delta of the update mode. Nothing moves for a
  // step of 0 (a scaled controller at time scale 0 holds still).
  void Advance(float seconds);

 protected:
  // Switching a controller off forgets where it was: parameters return to
  // their defaults and the default state is entered, so an object shown again
  // (a button, a pet, a popup's figure) plays from the start, as when it was
  // new. Values written while it is off are kept until it is switched on.
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class AnimationSystem;

  struct Condition {
    std::size_t parameter;
    ConditionMode mode;
    float threshold;
  };
  struct Transition {
    std::ptrdiff_t from;  // -1: any state
    std::size_t to;
    std::vector<Condition> conditions;
    float exitTime;  // negative: none
  };
  struct PlannedEvent {
    double time;        // within [0, length]
    std::size_t index;  // into the clip's events
  };
  struct StatePlan {
    double length;  // 0 for clips of no length
    bool loops;
    double speed;
    std::vector<PlannedEvent> events;  // by time, ties in definition order
    // The transitions that can leave this state (from it, or from any state
    // to another), as indices into transitions_ in definition order.
    std::vector<std::size_t> exits;
  };

  void Compile();
  void ResetToDefaults();
  void Enter(std::size_t state);
  // Index of the parameter with this hash, of this kind; logs otherwise.
  std::ptrdiff_t Find(std::int32_t hash, std::string_view name, AnimatorParameterType type) const;
  std::ptrdiff_t FindState(std::string_view name) const;
  std::string Where() const;
  // Logs a warning unless one with this key was logged before by this controller.
  void WarnOnce(std::uint64_t key, const std::string& message) const;
  // False when the step must end: the controller died, was switched off or
  // was sent to another state by a receiver.
  [[nodiscard]] bool RaiseEvents(double from, double to);
  void Raise(const std::string& handler);
  void TakeTransition();

  std::shared_ptr<const AnimatorDefinition> definition_;
  UpdateMode updateMode_ = UpdateMode::Scaled;

  // Compiled from the definition; indices parallel the definition's lists.
  std::vector<std::int32_t> parameterHashes_;
  std::vector<float> values_;
  std::vector<StatePlan> plans_;
  std::vector<Transition> transitions_;
  std::size_t defaultState_ = 0;

  std::ptrdiff_t current_ = -1;  // -1: no state (no definition, or no states)
  double stateTime_ = 0.0;
  // Marks exactly at the state's start are raised by the first advance only.
  bool freshState_ = false;
  // Counts state entries and resets: a receiver that moves the controller on
  // ends the step that called it.
  std::uint64_t epoch_ = 0;
  std::size_t systemSlot_ = 0;
  mutable std::vector<std::uint64_t> warned_;
};

}  // namespace engine
