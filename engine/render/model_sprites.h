#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/mat4.h"
#include "engine/math/vec3.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/engine_system.h"

// Sprites drawn from 3D shapes: an image whose sprite names a model shows the
// renderer's picture of that model, taken from in front and fitted to the
// image, instead of a drawn icon. Content registers each model once; the
// renderer makes each picture once per size it is shown at.
//
//   engine::ModelSprites::Of(runtime).Register("skin_3", {.shapes = figureWearingSkin3});
//   image.SetSprite("skin_3");
namespace engine {

class Runtime;

// One shape of a model: what a MeshRenderer would draw, placed in the
// model's space.
struct ModelShape {
  MeshKind kind = MeshKind::Box;
  // nullptr draws with the renderer's fallback look; otherwise it must live
  // as long as the sprite is registered (content's materials live for the run).
  const Material* material = nullptr;
  // From the shape's own space (its centre at the origin, before `size`) to
  // the model's.
  Mat4 placement;
  Vec3 size = Vec3::One();
  // As MeshRenderer::depthBias, in the shape's own units.
  float depthBias = 0.0f;
};

struct ModelSprite {
  std::vector<ModelShape> shapes;
  // The model faces +z; the picture sees its front from this far round to
  // the model's left (degrees about y) and from this far above (degrees).
  float yaw = 0.0f;
  float pitch = 0.0f;
  // The framing reaches down to this height of the model's space and no
  // further: what lies lower is cut off at the picture's bottom edge (a
  // bust rather than the whole figure).
  float framedFrom = -1e30f;
};

class ModelSprites final : public EngineSystem {
 public:
  // The runtime's sprites, added on first use.
  static ModelSprites& Of(Runtime& runtime);

  // Registers `sprite` under `name`, replacing what was there: pictures of
  // the old model are then stale and made again.
  void Register(const std::string& name, ModelSprite sprite);
  // The model under that name, or nullptr; valid until it is replaced.
  const ModelSprite* Find(std::string_view name) const;
  // Changes with every registration.
  std::uint64_t version() const { return version_; }
  std::size_t size() const { return sprites_.size(); }

 private:
  std::map<std::string, ModelSprite, std::less<>> sprites_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
