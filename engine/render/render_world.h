#pragma once

#include <span>
#include <vector>

#include "engine/runtime/engine_system.h"

// What there is to draw: every active, enabled render component, by kind, in
// the order they were switched on. The window's renderer reads it each frame:
//
//   auto& world = engine::RenderWorld::Of(runtime);
//   if (const engine::Camera* cam = world.mainCamera()) { ... }
//   for (const engine::MeshRenderer* m : world.meshRenderers()) { ... }
namespace engine {

class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleEffect;
class Runtime;

class RenderWorld final : public EngineSystem {
 public:
  // The runtime's render world, added on first use.
  static RenderWorld& Of(Runtime& runtime);

  std::span<MeshRenderer* const> meshRenderers() const { return meshes_; }
  std::span<LineRenderer* const> lineRenderers() const { return lines_; }
  std::span<ParticleEffect* const> particleEffects() const { return particles_; }
  std::span<Camera* const> cameras() const { return cameras_; }
  // The active, enabled camera with the highest priority (the first switched
  // on among equals), or nullptr when there is none.
  Camera* mainCamera() const;

  // Moves particle runs on by game time.
  void LateFrame(float deltaTime, float unscaledDeltaTime) override;

  // --- called by the components as they are switched on and off
  void Add(MeshRenderer& c) { meshes_.push_back(&c); }
  void Remove(MeshRenderer& c) { std::erase(meshes_, &c); }
  void Add(LineRenderer& c) { lines_.push_back(&c); }
  void Remove(LineRenderer& c) { std::erase(lines_, &c); }
  void Add(ParticleEffect& c) { particles_.push_back(&c); }
  void Remove(ParticleEffect& c) { std::erase(particles_, &c); }
  void Add(Camera& c) { cameras_.push_back(&c); }
  void Remove(Camera& c) { std::erase(cameras_, &c); }

 private:
  std::vector<MeshRenderer*> meshes_;
  std::vector<LineRenderer*> lines_;
  std::vector<ParticleEffect*> particles_;
  std::vector<Camera*> cameras_;
};

}  // namespace engine
