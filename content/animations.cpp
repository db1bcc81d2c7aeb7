#include "content/animations.h"

#include <string>
#include <vector>

namespace content::animations {

namespace {

using engine::AnimationClip;
using engine::AnimatorDefinition;
using engine::AnimatorParameter;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::TransitionCondition;

// Every parameter a character model writes, so any model can be asked for any
// pose without a warning (a boss told to idle, a figure told to throw).
std::vector<AnimatorParameter> CharacterParameters() {
  std::vector<AnimatorParameter> p;
  for (const char* name : {"Run", "Jump", "Windance", "Loser", "Victory", "Hit", "JumpStartAtt", "Death", "ChangeSkin",
                           "LeftFoot", "RightFoot", "GetObject", "ThrowObject", "Idle", "Skill"}) {
    p.push_back(AnimatorParameter::Bool(name));
  }
  p.push_back(AnimatorParameter::Float("AxisX"));
  return p;
}

AnimatorState Loop(std::string name, float length) {
  return {.name = name, .clip = {.name = name, .length = length, .loops = true}};
}

AnimatorState Once(std::string name, float length, std::vector<engine::AnimationEventMark> events) {
  return {.name = name, .clip = {.name = name, .length = length, .loops = false, .events = std::move(events)}};
}

TransitionCondition On(const char* p) { return TransitionCondition::IsTrue(p); }
TransitionCondition Off(const char* p) { return TransitionCondition::IsFalse(p); }

// The states of a fighting character. Transitions are checked in order:
// death beats everything; a throw plays out to its end (a hit during it only
// leaves "Hit" set until the throw's end clears it), so the throw's end event,
// which lets the thrower walk again, is never skipped.
AnimatorDefinition Fighter(std::string name, const char* pickUpEvent) {
  AnimatorDefinition d;
  d.name = std::move(name);
  d.parameters = CharacterParameters();
  std::vector<engine::AnimationEventMark> pickUp = {{kGetObjectSeconds, "EndGetObject"}};
  if (pickUpEvent) pickUp.insert(pickUp.begin(), {0.05f, pickUpEvent});
  d.states = {
      Loop("Idle", 1.6f),
      Loop("Run", 0.6f),
      Once("GetObject", kGetObjectSeconds, std::move(pickUp)),
      Once("ThrowObject", kThrowSeconds, {{0.15f, "BeginThrow"}, {kThrowSeconds, "EndThrowObject"}}),
      Once("Hit", kHitSeconds, {{kHitSeconds, "EndHit"}}),
      Once("Death", kDeathSeconds, {{kDeathSeconds, "EndDeath"}}),
      Loop("Windance", 1.2f),
      Loop("Victory", 1.0f),
      Loop("Loser", 1.4f),
      Once("ChangeSkin", kChangeSkinSeconds, {{0.5f, "ChangeSkin"}, {kChangeSkinSeconds, "EndChangeSkin"}}),
      Once("Jump", 0.6f, {}),
      Loop("IdleHome", 2.0f),
  };
  d.defaultState = "Idle";
  auto& t = d.transitions;
  t.push_back(AnimatorTransition::FromAny("Death", {On("Death")}));
  t.push_back(AnimatorTransition::FromAny("Windance", {On("Windance")}));
  t.push_back(AnimatorTransition::FromAny("ThrowObject", {On("ThrowObject")}));
  for (const char* from : {"Idle", "Run", "GetObject", "IdleHome"}) {
    t.push_back(AnimatorTransition::From(from, "Hit", {On("Hit")}));
  }
  for (const char* from : {"Idle", "Run", "IdleHome"}) {
    t.push_back(AnimatorTransition::From(from, "GetObject", {On("GetObject")}));
  }
  t.push_back(AnimatorTransition::FromAny("ChangeSkin", {On("ChangeSkin")}));
  for (const char* from : {"Idle", "Run", "IdleHome"}) {
    t.push_back(AnimatorTransition::From(from, "Victory", {On("Victory")}));
    t.push_back(AnimatorTransition::From(from, "Loser", {On("Loser")}));
    t.push_back(AnimatorTransition::From(from, "Jump", {On("Jump")}));
  }
  // Back to idle once the pose's switch is cleared.
  for (const char* state : {"GetObject", "ThrowObject", "Hit", "ChangeSkin", "Victory", "Loser", "Jump"}) {
    t.push_back(AnimatorTransition::From(state, "Idle", {Off(state)}));
  }
  // Walking: the stick's axis, or the "Run" switch of the figures.
  t.push_back(AnimatorTransition::From("Idle", "Run", {TransitionCondition::Greater("AxisX", 0.1f)}));
  t.push_back(AnimatorTransition::From("Idle", "Run", {TransitionCondition::Less("AxisX", -0.1f)}));
  t.push_back(AnimatorTransition::From("Idle", "Run", {On("Run")}));
  t.push_back(AnimatorTransition::From(
      "Run", "Idle",
      {TransitionCondition::Less("AxisX", 0.1f), TransitionCondition::Greater("AxisX", -0.1f), Off("Run")}));
  t.push_back(AnimatorTransition::From("Idle", "IdleHome", {On("Idle")}));
  return d;
}

template <class Make>
std::shared_ptr<const AnimatorDefinition> Shared(Make make) {
  return std::make_shared<const AnimatorDefinition>(make());
}

}  // namespace

std::shared_ptr<const engine::AnimatorDefinition> Player() {
  static const auto def = Shared([] { return Fighter("player", nullptr); });
  return def;
}

std::shared_ptr<const engine::AnimatorDefinition> Enemy() {
  static const auto def = Shared([] { return Fighter("enemy", nullptr); });
  return def;
}

std::shared_ptr<const engine::AnimatorDefinition> MiniBoss() {
  static const auto def = Shared([] { return Fighter("mini boss", "EnemyGetSkill"); });
  return def;
}

std::shared_ptr<const engine::AnimatorDefinition> Boss() {
  static const auto def = Shared([] {
    AnimatorDefinition d;
    d.name = "boss";
    d.parameters = CharacterParameters();
    d.states = {
        Loop("Idle", 2.0f),
        Once("Skill", kBossSkillSeconds, {{kBossCastAt, "BeginSkill"}, {kBossSkillSeconds, "EndSkill"}}),
        Loop("Loser", 1.4f),
    };
    d.defaultState = "Idle";
    d.transitions = {
        AnimatorTransition::FromAny("Loser", {On("Loser")}),
        AnimatorTransition::From("Idle", "Skill", {On("Skill")}),
        AnimatorTransition::From("Skill", "Idle", {Off("Skill")}),
    };
    return d;
  });
  return def;
}

std::shared_ptr<const engine::AnimatorDefinition> Slingshot() {
  static const auto def = Shared([] {
    AnimatorDefinition d;
    d.name = "slingshot";
    d.parameters = {AnimatorParameter::Bool("GetObject"), AnimatorParameter::Bool("ThrowObject")};
    d.states = {Loop("Idle", 1.0f), Loop("Ready", 0.8f), Once("Shot", 0.3f, {{0.3f, "EndShot"}})};
    d.defaultState = "Idle";
    d.transitions = {
        AnimatorTransition::FromAny("Shot", {On("ThrowObject")}),
        AnimatorTransition::From("Idle", "Ready", {On("GetObject")}),
        AnimatorTransition::From("Ready", "Idle", {Off("GetObject")}),
        AnimatorTransition::From("Shot", "Idle", {Off("ThrowObject")}),
    };
    return d;
  });
  return def;
}

std::shared_ptr<const engine::AnimatorDefinition> Pet() {
  static const auto def = Shared([] {
    AnimatorDefinition d;
    d.name = "pet";
    d.states = {Loop("Idle", 1.2f), Loop("Run", 0.5f)};
    d.defaultState = "Idle";
    return d;
  });
  return def;
}

std::shared_ptr<const engine::AnimatorDefinition> ButtonClick() {
  static const auto def = Shared([] {
    AnimatorDefinition d;
    d.name = "button_click";
    d.parameters = {AnimatorParameter::Bool("Click")};
    d.states = {Loop("Idle", 1.0f), Once("Click", kButtonClickSeconds, {{kButtonClickSeconds, "EndAnim"}})};
    d.transitions = {engine::AnimatorTransition::FromAny("Click", {On("Click")})};
    d.defaultState = "Idle";
    return d;
  });
  return def;
}

}  // namespace content::animations
