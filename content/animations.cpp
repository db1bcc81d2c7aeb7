#include "content/animations.h"

#include <string>
#include <utility>
#include <vector>

#include "content/figure_models.h"

namespace content::animations {

namespace {

using engine::AnimationClip;
using engine::AnimatorDefinition;
using engine::JointKey;
using engine::JointTrack;
using engine::Vec3;
namespace joint = figures::joint;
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

using Tracks = std::vector<JointTrack>;

AnimatorState Loop(std::string name, float length, Tracks tracks = {}) {
  return {.name = name, .clip = {.name = name, .length = length, .loops = true, .tracks = std::move(tracks)}};
}

AnimatorState Once(std::string name, float length, std::vector<engine::AnimationEventMark> events, Tracks tracks = {}) {
  return {
      .name = name,
      .clip = {
          .name = name, .length = length, .loops = false, .events = std::move(events), .tracks = std::move(tracks)}};
}

// A key: at `time`, turned by `euler` degrees and moved by `offset`.
JointKey K(float time, Vec3 euler, Vec3 offset = {}) { return {time, euler, offset}; }
JointTrack T(const char* joint, std::vector<JointKey> keys) { return {joint, std::move(keys)}; }

// --- the fighters' clips. Arms and legs hang along -y: a negative turn about
// x swings them forward, a positive one back; about z, away from the body
// (negative on the left, positive on the right). The Pose leans forward with
// a positive turn about x.

Tracks IdleTracks(float length) {
  const float h = 0.5f * length;
  return {T(joint::kPose, {K(0, {}), K(h, {}, {0, 0.025f, 0}), K(length, {})}),
          T(joint::kHead, {K(0, {}), K(h, {4, 0, 0}), K(length, {})}),
          T(joint::kArmL, {K(0, {}), K(h, {0, 0, -4}), K(length, {})}),
          T(joint::kArmR, {K(0, {}), K(h, {0, 0, 4}), K(length, {})})};
}

Tracks RunTracks() {
  constexpr float kStep = 0.3f;  // one stride of two in the 0.6 s clip
  auto swing = [](const char* j, float a) {
    return T(j, {K(0, {a, 0, 0}), K(kStep, {-a, 0, 0}), K(2 * kStep, {a, 0, 0})});
  };
  return {T(joint::kPose, {K(0, {8, 0, 0}), K(0.5f * kStep, {8, 0, 0}, {0, 0.07f, 0}), K(kStep, {8, 0, 0}),
                           K(1.5f * kStep, {8, 0, 0}, {0, 0.07f, 0}), K(2 * kStep, {8, 0, 0})}),
          swing(joint::kLegL, -38), swing(joint::kLegR, 38), swing(joint::kArmL, 34), swing(joint::kArmR, -34)};
}

// Bends down for the bomb and comes back up with it (the right arm then
// holds it, whatever this clip says).
Tracks GetObjectTracks() {
  const float t = kGetObjectSeconds;
  return {T(joint::kPose, {K(0, {}), K(0.45f * t, {26, 0, 0}, {0, -0.14f, 0}), K(t, {})}),
          T(joint::kArmL, {K(0, {}), K(0.45f * t, {-35, 0, -10}), K(t, {})}),
          T(joint::kArmR, {K(0, {}), K(0.45f * t, {-60, 0, 0}), K(t, {})})};
}

// Winds back, then swings the right arm over its shoulder and leans into it.
Tracks ThrowTracks() {
  const float t = kThrowSeconds;
  return {T(joint::kPose, {K(0, {}), K(0.24f * t, {-10, -22, 0}), K(0.5f * t, {14, 16, 0}), K(t, {})}),
          T(joint::kArmR, {K(0, {-50, 0, 0}), K(0.24f * t, {75, 0, 10}), K(0.5f * t, {-170, 0, 0}), K(t, {-30, 0, 0})}),
          T(joint::kArmL, {K(0, {}), K(0.24f * t, {-75, 0, 0}), K(0.6f * t, {-60, 0, 0}), K(t, {})}),
          T(joint::kLegL, {K(0, {}), K(0.5f * t, {-24, 0, 0}), K(t, {})}),
          T(joint::kLegR, {K(0, {}), K(0.5f * t, {18, 0, 0}), K(t, {})})};
}

// Knocked back: arms fly out, head snaps back.
Tracks HitTracks() {
  const float t = kHitSeconds;
  return {T(joint::kPose, {K(0, {}), K(0.2f * t, {-18, 0, 8}, {0, 0.05f, -0.08f}), K(t, {})}),
          T(joint::kHead, {K(0, {}), K(0.2f * t, {-18, 0, 0}), K(t, {})}),
          T(joint::kArmL, {K(0, {}), K(0.2f * t, {-20, 0, -65}), K(t, {})}),
          T(joint::kArmR, {K(0, {}), K(0.2f * t, {-20, 0, 65}), K(t, {})})};
}

// Falls over backwards and lies still, arms and legs splayed.
Tracks DeathTracks() {
  const float t = kDeathSeconds;
  return {T(joint::kPose, {K(0, {}), K(0.15f * t, {-12, 0, 0}, {0, 0.1f, 0}),
                           K(0.6f * t, {-85, 0, 10}, {0, -0.55f, -0.2f}), K(t, {-85, 0, 10}, {0, -0.55f, -0.2f})}),
          T(joint::kHead, {K(0, {}), K(0.6f * t, {-20, 0, 0})}),
          T(joint::kArmL, {K(0, {}), K(0.6f * t, {-10, 0, -85})}),
          T(joint::kArmR, {K(0, {}), K(0.6f * t, {-10, 0, 85})}),
          T(joint::kLegL, {K(0, {}), K(0.6f * t, {-35, 0, -12})}),
          T(joint::kLegR, {K(0, {}), K(0.6f * t, {-15, 0, 12})})};
}

// The win dance: hops round in four steps with both arms up, waving.
Tracks DanceTracks() {
  std::vector<JointKey> pose, armL, armR;
  for (int i = 0; i <= 8; ++i) {
    const float time = 0.15f * static_cast<float>(i);
    const bool up = i % 2 == 1;
    pose.push_back(K(time, {0, 45.0f * static_cast<float>(i), 0}, {0, up ? 0.16f : 0.0f, 0}));
    armL.push_back(K(time, {-160, 0, up ? -45.0f : -15.0f}));
    armR.push_back(K(time, {-160, 0, up ? 45.0f : 15.0f}));
  }
  return {T(joint::kPose, std::move(pose)), T(joint::kArmL, std::move(armL)), T(joint::kArmR, std::move(armR)),
          T(joint::kHead, {K(0, {-10, 0, 0})})};
}

// Both fists up, hopping.
Tracks VictoryTracks() {
  return {T(joint::kPose, {K(0, {}), K(0.5f, {}, {0, 0.2f, 0}), K(1.0f, {})}),
          T(joint::kArmL, {K(0, {-165, 0, -20}), K(0.5f, {-150, 0, -35}), K(1.0f, {-165, 0, -20})}),
          T(joint::kArmR, {K(0, {-165, 0, 20}), K(0.5f, {-150, 0, 35}), K(1.0f, {-165, 0, 20})}),
          T(joint::kHead, {K(0, {-12, 0, 0})})};
}

// Slumped, head hung, swaying a little.
Tracks LoserTracks() {
  return {T(joint::kPose, {K(0, {24, 0, -3}, {0, -0.1f, 0}), K(0.7f, {24, 0, 3}, {0, -0.1f, 0}),
                           K(1.4f, {24, 0, -3}, {0, -0.1f, 0})}),
          T(joint::kHead, {K(0, {28, 0, 0})}), T(joint::kArmL, {K(0, {-12, 0, 6})}),
          T(joint::kArmR, {K(0, {-12, 0, -6})}), T(joint::kCape, {K(0, {2, 0, 0})})};
}

// The boss beaten: it reels with its arms flung wide, then sinks, its head
// and its orbs hanging.
Tracks BossDefeatTracks() {
  return {T(joint::kPose, {K(0, {}), K(0.3f, {-14, 0, 6}, {0, 0.1f, 0}), K(1.0f, {30, 0, -4}, {0, -0.35f, 0})}),
          T(joint::kArmL, {K(0, {}), K(0.3f, {-40, 0, -70}), K(1.0f, {-8, 0, -24})}),
          T(joint::kArmR, {K(0, {}), K(0.3f, {-40, 0, 70}), K(1.0f, {-8, 0, 24})}),
          T(joint::kHead, {K(0, {}), K(0.3f, {-20, 0, 0}), K(1.0f, {32, 0, 0})}),
          T(joint::kCape, {K(0, {}), K(0.3f, {24, 0, 0}), K(1.0f, {4, 0, 0})})};
}

// Two turns in the air with the arms out; the new skin comes on half way.
Tracks ChangeSkinTracks() {
  const float t = kChangeSkinSeconds;
  return {T(joint::kPose, {K(0, {}), K(0.25f * t, {0, 180, 0}, {0, 0.2f, 0}), K(0.5f * t, {0, 360, 0}, {0, 0.3f, 0}),
                           K(0.75f * t, {0, 540, 0}, {0, 0.2f, 0}), K(t, {0, 720, 0})}),
          T(joint::kArmL, {K(0, {}), K(0.3f * t, {0, 0, -75}), K(0.8f * t, {0, 0, -75}), K(t, {})}),
          T(joint::kArmR, {K(0, {}), K(0.3f * t, {0, 0, 75}), K(0.8f * t, {0, 0, 75}), K(t, {})})};
}

Tracks JumpTracks() {
  return {T(joint::kPose, {K(0, {}), K(0.12f, {10, 0, 0}, {0, -0.12f, 0}), K(0.3f, {}, {0, 0.4f, 0}), K(0.6f, {})}),
          T(joint::kArmL, {K(0, {}), K(0.12f, {30, 0, 0}), K(0.3f, {-150, 0, -20}), K(0.6f, {})}),
          T(joint::kArmR, {K(0, {}), K(0.12f, {30, 0, 0}), K(0.3f, {-150, 0, 20}), K(0.6f, {})})};
}

// On the home screen: a wave of the right hand, then a breath.
Tracks IdleHomeTracks() {
  return {T(joint::kPose, {K(0, {}), K(1.0f, {}, {0, 0.025f, 0}), K(2.0f, {})}),
          T(joint::kArmR, {K(0, {}), K(0.35f, {-10, 0, 145}), K(0.55f, {-10, 0, 120}), K(0.75f, {-10, 0, 145}),
                           K(0.95f, {-10, 0, 120}), K(1.15f, {-10, 0, 145}), K(1.5f, {}), K(2.0f, {})}),
          T(joint::kHead, {K(0, {}), K(0.5f, {0, 0, -6}), K(1.2f, {0, 0, -6}), K(1.6f, {})}),
          T(joint::kArmL, {K(0, {}), K(1.0f, {0, 0, -4}), K(2.0f, {})})};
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
      Loop("Idle", 1.6f, IdleTracks(1.6f)),
      Loop("Run", 0.6f, RunTracks()),
      Once("GetObject", kGetObjectSeconds, std::move(pickUp), GetObjectTracks()),
      Once("ThrowObject", kThrowSeconds, {{0.15f, "BeginThrow"}, {kThrowSeconds, "EndThrowObject"}}, ThrowTracks()),
      Once("Hit", kHitSeconds, {{kHitSeconds, "EndHit"}}, HitTracks()),
      Once("Death", kDeathSeconds, {{kDeathSeconds, "EndDeath"}}, DeathTracks()),
      Loop("Windance", 1.2f, DanceTracks()),
      Loop("Victory", 1.0f, VictoryTracks()),
      Loop("Loser", 1.4f, LoserTracks()),
      Once("ChangeSkin", kChangeSkinSeconds, {{0.5f, "ChangeSkin"}, {kChangeSkinSeconds, "EndChangeSkin"}},
           ChangeSkinTracks()),
      Once("Jump", 0.6f, {}, JumpTracks()),
      Loop("IdleHome", 2.0f, IdleHomeTracks()),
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
  // Holds no cache itself; each caller's static is what makes the definition a single shared one.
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
    // The spell: both orbs raised high, then thrust forward at the cast, the
    // cape billowing.
    const float c = kBossCastAt;
    Tracks idle = IdleTracks(2.0f);
    idle.push_back(T(joint::kCape, {K(0, {}), K(1.0f, {8, 0, 0}), K(2.0f, {})}));
    Tracks skill = {
        T(joint::kPose, {K(0, {}), K(0.8f * c, {-12, 0, 0}, {0, 0.25f, 0}), K(c + 0.15f, {10, 0, 0}, {0, 0.05f, 0}),
                         K(kBossSkillSeconds, {})}),
        T(joint::kArmL, {K(0, {}), K(0.8f * c, {-170, 0, -28}), K(c + 0.15f, {-85, 0, -10}), K(kBossSkillSeconds, {})}),
        T(joint::kArmR, {K(0, {}), K(0.8f * c, {-170, 0, 28}), K(c + 0.15f, {-85, 0, 10}), K(kBossSkillSeconds, {})}),
        T(joint::kHead, {K(0, {}), K(0.8f * c, {-16, 0, 0}), K(c + 0.15f, {6, 0, 0}), K(kBossSkillSeconds, {})}),
        T(joint::kCape, {K(0, {}), K(c, {34, 0, 0}), K(kBossSkillSeconds, {})})};
    d.states = {
        Loop("Idle", 2.0f, std::move(idle)),
        Once("Skill", kBossSkillSeconds, {{kBossCastAt, "BeginSkill"}, {kBossSkillSeconds, "EndSkill"}},
             std::move(skill)),
        Once("Loser", 1.4f, {}, BossDefeatTracks()),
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
    // The shot can start from either other state. If "GetObject" is still set when "ThrowObject"
    // is cleared, the slingshot passes through idle and on to ready again.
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
    // Every pet has a Pose and a Head; a pup its ears and tail, an owl its
    // tufts and wings, a frog its legs: each moves what it has.
    Tracks idle = {T(joint::kPose, {K(0, {}), K(0.6f, {}, {0, 0.03f, 0}), K(1.2f, {})}),
                   T(joint::kHead, {K(0, {}), K(0.3f, {0, 0, 8}), K(0.9f, {0, 0, -8}), K(1.2f, {})}),
                   T(joint::kTail, {K(0, {0, -25, 0}), K(0.6f, {0, 25, 0}), K(1.2f, {0, -25, 0})}),
                   T(joint::kEarL, {K(0, {}), K(0.6f, {0, 0, -8}), K(1.2f, {})}),
                   T(joint::kEarR, {K(0, {}), K(0.6f, {0, 0, 8}), K(1.2f, {})})};
    // Hopping along: two hops in the clip, wings beating, legs kicking.
    Tracks run = {
        T(joint::kPose, {K(0, {}), K(0.125f, {-8, 0, 0}, {0, 0.14f, 0}), K(0.25f, {6, 0, 0}),
                         K(0.375f, {-8, 0, 0}, {0, 0.14f, 0}), K(0.5f, {})}),
        T(joint::kTail, {K(0, {0, -35, 0}), K(0.125f, {0, 35, 0}), K(0.25f, {0, -35, 0}), K(0.375f, {0, 35, 0}),
                         K(0.5f, {0, -35, 0})}),
        T(joint::kWingL, {K(0, {}), K(0.125f, {0, 0, -60}), K(0.25f, {}), K(0.375f, {0, 0, -60}), K(0.5f, {})}),
        T(joint::kWingR, {K(0, {}), K(0.125f, {0, 0, 60}), K(0.25f, {}), K(0.375f, {0, 0, 60}), K(0.5f, {})}),
        T(joint::kLegL, {K(0, {}), K(0.125f, {40, 0, 0}), K(0.25f, {}), K(0.375f, {40, 0, 0}), K(0.5f, {})}),
        T(joint::kLegR, {K(0, {}), K(0.125f, {40, 0, 0}), K(0.25f, {}), K(0.375f, {40, 0, 0}), K(0.5f, {})}),
        T(joint::kEarL, {K(0, {}), K(0.125f, {0, 0, -25}), K(0.25f, {}), K(0.375f, {0, 0, -25}), K(0.5f, {})}),
        T(joint::kEarR, {K(0, {}), K(0.125f, {0, 0, 25}), K(0.25f, {}), K(0.375f, {0, 0, 25}), K(0.5f, {})})};
    d.states = {Loop("Idle", 1.2f, std::move(idle)), Loop("Run", 0.5f, std::move(run))};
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
