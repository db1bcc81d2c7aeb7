#include "engine/render/render_world.h"

#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/runtime/runtime.h"

namespace engine {

RenderWorld& RenderWorld::Of(Runtime& runtime) {
  if (auto* world = runtime.FindSystem<RenderWorld>()) return *world;
  return runtime.AddSystem<RenderWorld>();
}

Camera* RenderWorld::mainCamera() const {
  Camera* best = nullptr;
  for (Camera* c : cameras_) {
    if (best == nullptr || c->priority() > best->priority()) best = c;
  }
  return best;
}

void RenderWorld::LateFrame(float deltaTime, float /*unscaledDeltaTime*/) {
  // Advancing a run calls no game code, so the list cannot change under it.
  for (ParticleEffect* p : particles_) p->Advance(deltaTime);
}

}  // namespace engine
