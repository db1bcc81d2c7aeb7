#pragma once

#include "engine/math/vec3.h"

namespace engine {
class Runtime;
class SceneObject;
class Transform;
}  // namespace engine

class PlayerController;
class PlayerModelling;

namespace content {

// The player's character with its model, physics, hand, aiming curve (vertex
// count 1000), health bar (5 steps, on a world-space canvas), slingshot, win
// camera point and effects, standing at arena::kPlayerStart under `parent`.
// `centre` is the arena's centre point.
// `cameraView` (may be null) shakes when the player is hit.
PlayerController& BuildPlayer(engine::Runtime& runtime, engine::SceneObject& parent, engine::Transform& centre,
                              engine::Transform* cameraView);

// A display figure of the player outside the fight (the home screen's): the
// player's model in its menu skin with every catalogue pet beside it, hidden
// until chosen, at `position` under `parent` facing along +z. The pets hang
// under the model, so hiding the model hides its pet too.
PlayerModelling& BuildDisplayFigure(engine::Runtime& runtime, engine::SceneObject& parent,
                                    const engine::Vec3& position);

enum class EnemyKind { Ordinary, MiniBoss };

// One enemy of a layout, at `angleDegrees` on the enemies' arc, under `layout`.
engine::SceneObject& BuildEnemy(engine::Runtime& runtime, engine::SceneObject& layout, float angleDegrees,
                                EnemyKind kind);
// The boss of the boss layout, with its seven skill areas on the player's side.
engine::SceneObject& BuildBoss(engine::Runtime& runtime, engine::SceneObject& layout);

}  // namespace content
