/*
 * Derives world placement from local values and the parent chain, and maintains the tree links.
 * Setters stamp a transform through PlacementChanged; readers ask UnchangedSince whether their
 * kept value still holds, and otherwise recompute through the parent and note PlacementNow. World
 * setters convert into the parent's space and store local values, so the local fields remain the
 * source of truth.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

std::weak_ptr<const void> Transform::Life() const { return owner_.Life(); }

void Transform::PlacementChanged() { changedAt_ = owner_.runtime().NextPlacementStamp(); }

std::uint64_t Transform::PlacementNow() const { return owner_.runtime().placementStamp(); }

// Equality counts as unchanged: a value computed at 7 survives a change stamped 7, but an ancestor
// stamped 8 makes it stale. Zero marks a value never computed.
bool Transform::UnchangedSince(std::uint64_t at) const {
  if (at == 0) return false;
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t->changedAt_ > at) return false;
  }
  return true;
}

Mat4 Transform::WorldMatrix() const {
  if (UnchangedSince(world_.at)) return world_.value;
  const Mat4 local = LocalMatrix();
  world_.value = parent_ ? parent_->WorldMatrix() * local : local;
  world_.at = PlacementNow();
  return world_.value;
}

Mat4 Transform::WorldInverse() const {
  if (UnchangedSince(worldInverse_.at)) return worldInverse_.value;
  worldInverse_.value = WorldMatrix().Inverse();
  worldInverse_.at = PlacementNow();
  return worldInverse_.value;
}

Vec3 Transform::position() const {
  if (UnchangedSince(position_.at)) return position_.value;
  const Vec3 local = localPosition_ + OriginOffset();
  // The parent's matrix is enough, since this transform's own rotation and scale do not move its
  // origin.
  position_.value = parent_ ? parent_->WorldMatrix().MultiplyPoint(local) : local;
  position_.at = PlacementNow();
  return position_.value;
}

void Transform::SetPosition(const Vec3& world) {
  const Vec3 local = parent_ ? parent_->WorldInverse().MultiplyPoint(world) : world;
  // The offset is subtracted because position() adds it back before applying the parent.
  Assign(localPosition_, local - OriginOffset());
}

Quat Transform::rotation() const {
  if (!parent_) return localRotation_;
  if (UnchangedSince(rotation_.at)) return rotation_.value;
  rotation_.value = (parent_->rotation() * localRotation_).Normalized();
  rotation_.at = PlacementNow();
  return rotation_.value;
}

void Transform::SetRotation(const Quat& world) {
  Assign(localRotation_, parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world.Normalized());
}

Vec3 Transform::lossyScale() const { return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat q = Quat::AxisAngle(axis, degrees);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
  const Vec3 dir = worldTarget - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
  if (dir.LengthSquared() < 1e-12f) return;
  SetRotation(Quat::LookRotation(dir, up));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

const Transform& Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  PlacementChanged();
  owner_.runtime().ParentsChanged();
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  // IsChildOf counts the transform itself, so parenting to itself is refused too.
  if (newParent && newParent->IsChildOf(*this)) {
    log::Error(Str("SetParent: '", owner_.name(), "' cannot become a child of its own descendant"));
    return;
  }
  const bool wasActive = owner_.activeInHierarchy();
  // Read before the links change, while the old parent chain still gives these values.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();

  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  // Needed even after detaching, which returns early without a stamp when this was a root.
  PlacementChanged();
  owner_.runtime().ParentsChanged();

  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // World scale 6 under a parent scale of 2 gives local 3; under 0 no quotient exists, so 6 is
    // stored.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    Assign(localScale_, Vec3{div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  const bool isActive = owner_.activeInHierarchy();
  // Runs last, so the hooks see the new parent and final placement.
  if (wasActive != isActive) owner_.runtime().PropagateActivation(owner_, isActive);
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.push_back(this);
}

// A root reports 0, the same as a first child.
std::size_t Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

}  // namespace engine
