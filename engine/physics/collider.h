#pragma once

#include <cstdint>
#include <string>

#include "engine/math/vec3.h"
#include "engine/physics/bounds.h"
#include "engine/physics/world_shape.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
struct WorldPose;

// A shape on a scene object that takes part in contacts. It is in the physics
// world while it is enabled on an active object; the Physics system compares
// overlaps every physics step and tells both sides' components when a contact
// begins or ends (trigger entered/left when either side is a trigger,
// collision entered/left otherwise). Only pairs where at least one side moves
// with a RigidBody are considered.
//
//   auto& hitbox = enemy.AddComponent<SphereCollider>(0.5f);
//   hitbox.SetTag("Enemy");
//   hitbox.SetTrigger(true);
class Collider : public Component {
 public:
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }
  // The collision layer, 0..31 (default 0). Which layers meet is the physics
  // world's table (Physics::SetLayersMeet); pairs of layers that do not meet
  // never touch. A value outside 0..31 is logged and ignored.
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Offset of the shape's centre in the object's local space.
  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center) {
    center_ = center;
    ShapeChanged();
  }

  // The shape as the object's current world placement puts it.
  const WorldShape& worldShape() const;
  // The world axis-aligned box around worldShape().
  const Bounds& bounds() const;
  // The enabled rigid body this collider moves with (on its object or the
  // nearest ancestor carrying one), or nullptr for a static collider.
  RigidBody* attachedRigidBody() const;

 protected:
  Collider() = default;
  // The shape for a given world placement of the object.
  virtual WorldShape ShapeAt(const WorldPose& pose) const = 0;
  // Subclasses call it whenever a value their ShapeAt reads changes.
  void ShapeChanged() { shapeAt_ = 0; }

 private:
  friend class Physics;
  void OnEnabled() final;
  void OnDisabled() final;

  // Computes shape_ and bounds_ unless they are still good.
  void Place() const;

  std::string tag_;
  // The world shape and its box as last computed, and the placement number
  // then (Transform::PlacementNow, 0 for none): good while the object has not
  // moved and the shape's own values have not changed.
  mutable WorldShape shape_;
  mutable Bounds bounds_;
  mutable std::uint64_t shapeAt_ = 0;
  // Physics::BodyOf as last found, with the revisions it was found at.
  struct BodyFound {
    RigidBody* body = nullptr;
    std::uint64_t bodies = 0;
    std::uint64_t parents = 0;
  };
  mutable BodyFound bodyFound_;
  Vec3 center_;
  bool isTrigger_ = false;
  int layer_ = 0;
  // The physics world's registration number while registered, 0 otherwise;
  // contacts are ordered by it.
  std::uint64_t physicsId_ = 0;
};

}  // namespace engine
