#pragma once

#include <memory>

#include "engine/animation/animator_definition.h"

// The animation controllers of the fight's characters: states, clip lengths,
// transitions on the models' parameters, and the events the models answer.
// Each is made once and shared by every model that plays it.
namespace content::animations {

// The player and the display figures: idle and run on "AxisX", pick-up,
// throw, hit, death, dance, victory, loser, change skin, home idle.
std::shared_ptr<const engine::AnimatorDefinition> Player();
// An enemy: the player's fight states; a mini boss's pick-up also raises
// "EnemyGetSkill".
std::shared_ptr<const engine::AnimatorDefinition> Enemy();
std::shared_ptr<const engine::AnimatorDefinition> MiniBoss();
// The boss: idle, the skill cast ("BeginSkill" at the cast moment,
// "EndSkill" at its end) and loser.
std::shared_ptr<const engine::AnimatorDefinition> Boss();
// A slingshot: idle, ready and the shot, which ends with "EndShot".
std::shared_ptr<const engine::AnimatorDefinition> Slingshot();
// A pet: "Idle" and "Run", played by name.
std::shared_ptr<const engine::AnimatorDefinition> Pet();

// A popup button's click ("Click" starts it), which ends with "EndAnim": the
// loadout's paid buttons close their popup with it.
std::shared_ptr<const engine::AnimatorDefinition> ButtonClick();

// Clip lengths the fight's timing rests on.
inline constexpr float kThrowSeconds = 0.5f;
inline constexpr float kGetObjectSeconds = 0.3f;
inline constexpr float kHitSeconds = 0.4f;
inline constexpr float kDeathSeconds = 1.2f;
inline constexpr float kChangeSkinSeconds = 1.0f;
inline constexpr float kBossSkillSeconds = 1.5f;
// Where the boss's skill clip casts.
inline constexpr float kBossCastAt = 0.6f;
inline constexpr float kButtonClickSeconds = 0.35f;

}  // namespace content::animations
