#pragma once

#include <string>
#include <vector>

#include "engine/math/mat4.h"
#include "engine/math/vec3.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_sprites.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

// A figure (a character, a pet, a hat) as a list of parts: joints that hang
// from each other and that clips turn, each with at most one shape. The same
// list builds the figure in a scene and the shapes of its picture in a shop
// cell, so the two cannot drift apart.
//
//   figure::Parts parts = {figure::Joint("Head", "", {0, 0.4f, 0}),
//                          figure::Shape("Face", "Head", {}, MeshKind::Sphere, &skin, Vec3::One() * 0.7f)};
//   figure::Built built = figure::Build(runtime, root, parts);
//   figure::AppendShapes(parts, Mat4::Identity(), sprite.shapes);
namespace content::figure {

struct Part {
  std::string name;
  // The part it hangs from, listed before it; empty for the figure's root.
  std::string parent;
  engine::Vec3 at;     // in the parent's space
  engine::Vec3 euler;  // degrees
  engine::Vec3 scale = engine::Vec3::One();
  // The shape, when `material` is set; drawn at `offset` from the part.
  const engine::Material* material = nullptr;
  engine::MeshKind kind = engine::MeshKind::Sphere;
  engine::Vec3 size = engine::Vec3::One();
  engine::Vec3 offset;
  // A mark on another part (an eye, a stripe): see MeshRenderer::depthBias.
  float bias = 0.0f;
};
using Parts = std::vector<Part>;

// A part without a shape: a joint for others to hang from.
Part Joint(std::string name, std::string parent, const engine::Vec3& at, const engine::Vec3& euler = {});
// A part with a shape on it.
Part Shape(std::string name, std::string parent, const engine::Vec3& at, engine::MeshKind kind,
           const engine::Material* material, const engine::Vec3& size, const engine::Vec3& euler = {},
           const engine::Vec3& offset = {});
// A shape laid on another part's surface, which wins where the two meet.
Part Mark(std::string name, std::string parent, const engine::Vec3& at, engine::MeshKind kind,
          const engine::Material* material, const engine::Vec3& size, const engine::Vec3& euler = {});

// The objects of built parts, by name.
struct Built {
  struct Entry {
    std::string name;
    engine::SceneObject* object;
  };
  std::vector<Entry> parts;

  // The first part of that name, or nullptr.
  engine::SceneObject* Find(const std::string& name) const;
  // Its shape, or nullptr.
  engine::MeshRenderer* ShapeOf(const std::string& name) const;
};

// Builds `parts` under `root`, each under its parent or, when that is not one
// of the parts, under `root` itself. A part named as an earlier one hangs its
// children from the earlier one.
Built Build(engine::Runtime& runtime, engine::SceneObject& root, const Parts& parts);
// Builds `parts` hanging from the parts of an already built figure (`figure`)
// or from each other, a piece whose parent is neither going under `root`;
// returns the pieces that hang from the figure, in order, which show and
// hide the rest with them. For outfits: each piece follows its joint.
std::vector<engine::SceneObject*> Attach(engine::Runtime& runtime, const Built& figure, engine::SceneObject& root,
                                         const Parts& parts);

// The shapes of `parts` at rest, each placed by its chain of parents, in the
// space `placement` puts the figure's root in. Parents are found among
// `parts` and then among `around` (the figure an outfit hangs on).
void AppendShapes(const Parts& parts, const engine::Mat4& placement, std::vector<engine::ModelShape>& out,
                  const Parts& around = {});

}  // namespace content::figure
