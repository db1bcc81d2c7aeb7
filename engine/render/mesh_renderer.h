#pragma once

#include "engine/math/vec3.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

// The primitive shapes the renderer draws. Each fills the unit box centred on
// the origin ([-0.5, 0.5] on every axis) before size and transform apply: a
// Sphere of diameter 1, a Capsule and a Cylinder of height 1 and diameter 1
// along y, a Cone with its base at y = -0.5 and its tip at y = 0.5, a Plane of
// 1 x 1 in the xz plane facing +y.
enum class MeshKind { Box, Sphere, Capsule, Cylinder, Cone, Plane };

// A shape drawn with a material at its object's transform. A character's body
// is one of these too. Drawn while active and enabled (SetEnabled hides it).
class MeshRenderer final : public Component {
 public:
  explicit MeshRenderer(MeshKind kind = MeshKind::Box, const Material* material = nullptr)
      : kind_(kind), material_(material) {}

  MeshKind kind() const { return kind_; }
  void SetKind(MeshKind kind) { kind_ = kind; }
  // nullptr draws with the renderer's fallback look.
  const Material* material() const { return material_; }
  void SetMaterial(const Material* material) { material_ = material; }
  // Extent of the shape along each local axis, before the transform's scale.
  const Vec3& size() const { return size_; }
  void SetSize(const Vec3& size) { size_ = size; }
  // Where the shape's centre sits in the object's local space.
  const Vec3& offset() const { return offset_; }
  void SetOffset(const Vec3& offset) { offset_ = offset; }
  // How much nearer the camera the shape counts when the renderer orders
  // what it draws, in its object's units: a patch, an eye or a stripe laid
  // on a rounder shape wins where the two meet, though its edges dip in.
  float depthBias() const { return depthBias_; }
  void SetDepthBias(float units) { depthBias_ = units; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  MeshKind kind_;
  const Material* material_;
  Vec3 size_ = Vec3::One();
  Vec3 offset_;
  float depthBias_ = 0.0f;
};

}  // namespace engine
