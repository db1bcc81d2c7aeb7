#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/math/mat4.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace engine {

class SceneObject;

// Moves the point a transform's local position is measured from, inside its
// parent: a UI rectangle measures it from an anchor point of the parent's
// rectangle. Implemented by the component that owns that rule.
class LocalOrigin {
 public:
  virtual Vec3 LocalOriginOffset() const = 0;

 protected:
  ~LocalOrigin() = default;
};

// Placement of a scene object: local position, rotation and scale relative to
// its parent, and the parent/child links of the scene tree.
//
// World placement is derived from the local values up the parents, and kept:
// every change to what it depends on (a local value, the parent, the local
// origin) stamps the transform with the runtime's next placement number, and
// a kept world value is good while no transform on the way to the root has a
// later stamp than the moment it was computed. A move therefore costs nothing
// but its stamp, however large the subtree under it, and a read checks the
// chain's stamps before any arithmetic. A kept value is the very one a fresh
// computation would give: the same products, in the same order.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& sceneObject() const { return owner_; }
  // Shares its scene object's life, so Ref<Transform> is checked like the object.
  std::weak_ptr<const void> Life() const;

  // --- local placement
  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p) { Assign(localPosition_, p); }
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q) { Assign(localRotation_, q.Normalized()); }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vec3& degrees) { Assign(localRotation_, Quat::Euler(degrees)); }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) { Assign(localScale_, s); }

  // --- world placement
  Vec3 position() const;
  void SetPosition(const Vec3& world);
  Quat rotation() const;
  void SetRotation(const Quat& world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(Quat::Euler(degrees)); }
  // The product of the scales down the tree (exact without rotated,
  // non-uniformly scaled ancestors).
  Vec3 lossyScale() const;
  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }
  Mat4 LocalMatrix() const { return Mat4::TRS(localPosition_ + OriginOffset(), localRotation_, localScale_); }
  Mat4 WorldMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const { return WorldMatrix().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(const Vec3& world) const { return WorldInverse().MultiplyPoint(world); }

  // Moves the placement `degrees` about `axis` (world space) through the world
  // point `point`: both position and facing turn.
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  // Turns +z toward the world point, +y toward `up` as far as possible.
  void LookAt(const Vec3& worldTarget, const Vec3& up = Vec3::Up());
  void LookAt(const Transform& target, const Vec3& up = Vec3::Up()) { LookAt(target.position(), up); }

  // Where the local position is measured from within the parent (nullptr: the
  // parent's origin). The origin must outlive the setting or clear it, and
  // call PlacementChanged whenever the offset it gives may have changed.
  void SetLocalOrigin(const LocalOrigin* origin) {
    localOrigin_ = origin;
    PlacementChanged();
  }
  // Something this transform's world placement (or its children's) depends on
  // changed outside its own setters: drops what is kept for the subtree.
  void PlacementChanged();
  // For whoever keeps a value of its own derived from the world placement (a
  // collider's world pose): the placement number now, to note with the value,
  // and whether no transform on the way to the root changed after it.
  std::uint64_t PlacementNow() const;
  bool UnchangedSince(std::uint64_t at) const;

  // --- the tree
  Transform* parent() const { return parent_; }
  // Re-parents (nullptr makes it a root). With keepWorld the world placement is
  // unchanged, otherwise the local values are kept and the world placement
  // follows the new parent. A parent inside this transform's own subtree is
  // refused (it would make a cycle). Activation hooks follow the change.
  void SetParent(Transform* newParent, bool keepWorld = true);
  std::size_t childCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const { return *children_[index]; }
  const std::vector<Transform*>& children() const { return children_; }
  // Moves this transform to the end of its parent's children (drawn last, on top).
  void SetAsLastSibling();
  std::size_t GetSiblingIndex() const;
  Transform& root();
  const Transform& root() const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class Runtime;
  void DetachFromParent();
  Vec3 OriginOffset() const { return localOrigin_ ? localOrigin_->LocalOriginOffset() : Vec3{}; }

  // Stores `value` and stamps the change, unless it is bit for bit what the
  // field holds: setters called every frame with the same values (a canvas
  // following the screen) keep what the subtree has computed.
  template <class T>
  void Assign(T& field, const T& value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    PlacementChanged();
  }
  // The inverse of WorldMatrix, kept like it.
  Mat4 WorldInverse() const;

  SceneObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
  const LocalOrigin* localOrigin_ = nullptr;
  // When this transform's own inputs last changed.
  std::uint64_t changedAt_ = 0;

  // World values as last computed, each with the placement number it was
  // computed at (0: never). Reads fill them, hence mutable.
  template <class T>
  struct Kept {
    T value{};
    std::uint64_t at = 0;
  };
  mutable Kept<Mat4> world_;
  mutable Kept<Mat4> worldInverse_;
  mutable Kept<Quat> rotation_;
  mutable Kept<Vec3> position_;
};

}  // namespace engine
