#pragma once

#include "engine/math/vec3.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

class OnGameManager;

// The arena of the game scene, built around its manager: the floor with the
// ground and the borders, the backdrop, the centre point, the twelve bomb
// slots and the camera rig. Each builder wires what it makes into `manager`.
namespace content {

// Floor (tagged "BackGround", with both sides' "BorderL"/"BorderR") and
// backdrop under `root`; the centre point under the manager's object.
void BuildArena(engine::Runtime& runtime, engine::SceneObject& root, OnGameManager& manager);
// The twelve bomb slots (0..5 the player's side, 6..11 the enemies'), each a
// slot root with its bomb body, trail and burst effects, under the manager.
void BuildBombSlots(engine::Runtime& runtime, OnGameManager& manager);
// The in-level camera rig (tranformCamera) and its camera (cameraInGame).
void BuildCameraRig(engine::Runtime& runtime, OnGameManager& manager);

// Building blocks shared by the arena and the characters.
namespace parts {

engine::SceneObject& Child(engine::Runtime& runtime, engine::SceneObject& parent, const char* name,
                           const engine::Vec3& localPosition = {});
engine::MeshRenderer& Mesh(engine::SceneObject& object, engine::MeshKind kind, const engine::Material* material,
                           const engine::Vec3& size, const engine::Vec3& offset = {});
// A particle burst on its own object, switched off until shown. A burst that
// is not looping switches itself off when its particles stop (AutoDeactiveEff).
engine::SceneObject& Effect(engine::Runtime& runtime, engine::SceneObject& parent, const char* name,
                            const engine::ParticleLook& look, float seconds, bool looping,
                            const engine::Vec3& localPosition = {});

}  // namespace parts
}  // namespace content
