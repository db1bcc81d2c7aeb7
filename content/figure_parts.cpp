/*
 * Turns flat lists of parts into scene objects, or into model shapes without touching a scene.
 * Joint fills the transform fields, and Shape and Mark build on it, so a part without a material
 * stays a bare joint on both routes. Build and Attach create objects in list order and resolve
 * parents by name among those already made. AppendShapes instead multiplies the transforms up the
 * chain of parents, so the two routes agree only when parents are listed before their children.
 */
#include "content/figure_parts.h"

#include <utility>

#include "content/arena.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"

namespace content::figure {

namespace {

engine::Mat4 LocalOf(const Part& part) {
  return engine::Mat4::TRS(part.at, engine::Quat::Euler(part.euler), part.scale);
}

// The first match wins, as in Built::Find. The pointer leads into the list itself, so it holds
// only while the list is unchanged.
const Part* Named(const Parts& parts, const std::string& name) {
  for (const Part& p : parts) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// The part's place in the root's space, through its parents.
engine::Mat4 Placement(const Part& part, const Parts& parts, const Parts& around, int depth = 0) {
  const engine::Mat4 local = LocalOf(part);
  // The depth limit ends the recursion when names form a loop, such as A under B under A.
  if (part.parent.empty() || depth > 32) return local;
  const Part* parent = Named(parts, part.parent);
  // A piece may share its parent's name: an outfit's "Head" hanging from "Head" finds itself here,
  // and must look for the figure's joint in `around` instead.
  if (parent == &part) parent = nullptr;
  const Parts* in = &parts;
  if (!parent) {
    parent = Named(around, part.parent);
    in = &around;
  }
  // The parent's matrix goes on the left, so the local one applies first: unturned and unscaled, a
  // part at y 0.1 under one at y 0.4 lands at 0.5.
  return parent ? Placement(*parent, *in, around, depth + 1) * local : local;
}

engine::SceneObject& Make(engine::Runtime& rt, engine::SceneObject& parent, const Part& part) {
  engine::SceneObject& o = parts::Child(rt, parent, part.name.c_str(), part.at);
  o.transform().SetLocalEulerAngles(part.euler);
  o.transform().SetLocalScale(part.scale);
  if (part.material) parts::Mesh(o, part.kind, part.material, part.size, part.offset).SetDepthBias(part.bias);
  return o;
}

}  // namespace

Part Joint(std::string name, std::string parent, const engine::Vec3& at, const engine::Vec3& euler) {
  Part p;
  p.name = std::move(name);
  p.parent = std::move(parent);
  p.at = at;
  p.euler = euler;
  return p;
}

Part Shape(std::string name, std::string parent, const engine::Vec3& at, engine::MeshKind kind,
           const engine::Material* material, const engine::Vec3& size, const engine::Vec3& euler,
           const engine::Vec3& offset) {
  Part p = Joint(std::move(name), std::move(parent), at, euler);
  p.kind = kind;
  p.material = material;
  p.size = size;
  p.offset = offset;
  return p;
}

Part Mark(std::string name, std::string parent, const engine::Vec3& at, engine::MeshKind kind,
          const engine::Material* material, const engine::Vec3& size, const engine::Vec3& euler) {
  // About the depth a mark sinks into what it lies on.
  constexpr float kBias = 0.12f;
  Part p = Shape(std::move(name), std::move(parent), at, kind, material, size, euler);
  p.bias = kBias;
  return p;
}

engine::SceneObject* Built::Find(const std::string& name) const {
  for (const Entry& e : parts) {
    if (e.name == name) return e.object;
  }
  return nullptr;
}

engine::MeshRenderer* Built::ShapeOf(const std::string& name) const {
  engine::SceneObject* o = Find(name);
  return o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
}

Built Build(engine::Runtime& rt, engine::SceneObject& root, const Parts& parts) {
  Built built;
  for (const Part& part : parts) {
    // The lookup runs before this part is recorded, so a part can't become its own parent.
    engine::SceneObject* parent = part.parent.empty() ? &root : built.Find(part.parent);
    built.parts.push_back({part.name, &Make(rt, parent ? *parent : root, part)});
  }
  return built;
}

std::vector<engine::SceneObject*> Attach(engine::Runtime& rt, const Built& figure, engine::SceneObject& root,
                                         const Parts& parts) {
  Built pieces;
  std::vector<engine::SceneObject*> made;
  for (const Part& part : parts) {
    // Earlier pieces are searched before the figure, so on a shared name the children follow the
    // piece.
    engine::SceneObject* parent = pieces.Find(part.parent);
    const bool onPiece = parent != nullptr;
    if (!parent) parent = figure.Find(part.parent);
    engine::SceneObject& o = Make(rt, parent ? *parent : root, part);
    pieces.parts.push_back({part.name, &o});
    // Pieces under `root` count here too, since no other piece would hide them.
    if (!onPiece) made.push_back(&o);
  }
  return made;
}

void AppendShapes(const Parts& parts, const engine::Mat4& placement, std::vector<engine::ModelShape>& out,
                  const Parts& around) {
  for (const Part& part : parts) {
    if (!part.material) continue;
    // The offset is applied innermost, so it turns and scales with the part. The size travels
    // separately in the shape and doesn't stretch the offset.
    const engine::Mat4 at = placement * Placement(part, parts, around) *
                            engine::Mat4::TRS(part.offset, engine::Quat::Identity(), engine::Vec3::One());
    out.push_back({part.kind, part.material, at, part.size, part.bias});
  }
}

}  // namespace content::figure
