/*
 * Derives an element's rectangle and world matrix from its anchors, pivot and size delta. The
 * transform's local position is stored relative to the anchor reference, a point in the parent's
 * rectangle. Queries recurse up the parents on each call, so they follow changes to an ancestor at
 * a cost that grows with depth. Setters go through the transform or Assign, which reports the
 * change to it.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <cstring>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Min(const Rect& r) { return {r.x, r.y}; }
Vec2 Size(const Rect& r) { return {r.width, r.height}; }

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
  if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
  RectTransform& added = object.AddComponent<RectTransform>(Key{});
  // The transform holds a raw pointer to this component from here on; the destructor clears it so
  // that it cannot dangle.
  added.transform().SetLocalOrigin(&added);
  return added;
}

RectTransform::~RectTransform() { transform().SetLocalOrigin(nullptr); }

void RectTransform::Assign(Vec2& field, Vec2 value) {
  // A bitwise comparison, so storing the same NaN again counts as unchanged. Skipping equal values
  // spares the placement change that would make a canvas place itself again.
  if (std::memcmp(&field, &value, sizeof value) == 0) return;
  field = value;
  transform().PlacementChanged();
}

Vec3 RectTransform::LocalOriginOffset() const {
  const Vec2 ref = AnchorReference();
  return {ref.x, ref.y, 0.0f};
}

Vec2 RectTransform::anchoredPosition() const {
  const Vec3& p = transform().localPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  const Vec3& p = transform().localPosition();
  transform().SetLocalPosition({position.x, position.y, p.z});
}

// A parent of 400 x 200 with anchors (0, 0) to (1, 0.5) and delta (-20, 10) gives 380 x 110.
Vec2 RectTransform::SizeIn(Vec2 parent) const { return Mul(parent, anchorMax_ - anchorMin_) + sizeDelta_; }

Vec2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
  // The pivot picks a point between the anchors: a parent spanning x from -200 to 200, anchors 0
  // to 1 and pivot 0.25 give x = -100.
  return Min(parent) + Mul(Size(parent), anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_));
}

Rect RectTransform::RectOf(const Transform& t) {
  const RectTransform* rt = t.sceneObject().GetComponent<RectTransform>();
  // An object without a RectTransform has an empty rectangle, so for its children the anchors add
  // nothing and the size is the delta alone.
  if (!rt) return {};
  const Vec2 parentSize = t.parent() ? Size(RectOf(*t.parent())) : Vec2{};
  const Vec2 size = rt->SizeIn(parentSize);
  // Offset by the pivot, which puts the pivot at local (0, 0).
  return {-rt->pivot_.x * size.x, -rt->pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectOf(transform()); }

Vec2 RectTransform::AnchorReference() const {
  const Transform* parent = transform().parent();
  return AnchorReferenceIn(parent ? RectOf(*parent) : Rect{});
}

RectTransform::Placement RectTransform::PlaceUnder(const Placement& parent) const {
  const Transform& t = transform();
  const Vec2 size = SizeIn(Size(parent.rect));
  const Vec2 ref = AnchorReferenceIn(parent.rect);
  const Vec3& p = t.localPosition();
  const Mat4 local = Mat4::TRS({ref.x + p.x, ref.y + p.y, p.z}, t.localRotation(), t.localScale());
  return {parent.world * local, {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}};
}

RectTransform::Placement RectTransform::PlacementOf(const Transform& t) {
  const Placement parent = t.parent() ? PlacementOf(*t.parent()) : Placement{};
  if (const RectTransform* rt = t.sceneObject().GetComponent<RectTransform>()) return rt->PlaceUnder(parent);
  // A plain object passes its matrix on but gives its children an empty rectangle.
  return {parent.world * t.LocalMatrix(), {}};
}

RectTransform::Placement RectTransform::placement() const { return PlacementOf(transform()); }

Vec3 RectTransform::worldPosition() const { return placement().world.MultiplyPoint({0, 0, 0}); }

void RectTransform::SetWorldPosition(const Vec3& world) {
  const Transform* parent = transform().parent();
  const Placement parentPlacement = parent ? PlacementOf(*parent) : Placement{};
  const Vec3 inParent = parentPlacement.world.Inverse().MultiplyPoint(world);
  // Undoes the offset that PlaceUnder adds, so worldPosition gives the same point back.
  const Vec2 ref = AnchorReferenceIn(parentPlacement.rect);
  transform().SetLocalPosition({inParent.x - ref.x, inParent.y - ref.y, inParent.z});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Placement p = placement();
  const Rect& r = p.rect;
  // Runs from the minimum corner up the left side, then across the top and down the right, in the
  // element's own axes.
  return {p.world.MultiplyPoint({r.x, r.y, 0}), p.world.MultiplyPoint({r.x, r.yMax(), 0}),
          p.world.MultiplyPoint({r.xMax(), r.yMax(), 0}), p.world.MultiplyPoint({r.xMax(), r.y, 0})};
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2* local) const {
  // The view looks straight down -z onto the screen plane: follow that ray into
  // the element's space and meet its z = 0 plane, so tilted elements hit right.
  const Mat4 inverse = placement().world.Inverse();
  const Vec3 origin = inverse.MultiplyPoint({screen.x, screen.y, 0});
  const Vec3 direction = inverse.MultiplyVector({0, 0, 1});
  // The element is seen edge-on: the ray runs along its plane, and dividing would blow up. Here
  // *local stays unwritten.
  if (std::fabs(direction.z) < 1e-6f) return false;
  // May be negative, so the whole line is tested and elements on either side of the screen plane
  // can be hit.
  const float t = -origin.z / direction.z;
  *local = {origin.x + direction.x * t, origin.y + direction.y * t};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  // The order matters: local is read only after the conversion has succeeded.
  return ScreenPointToLocal(screen, &local) && rect().Contains(local);
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* outermost = nullptr;
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    // Overwritten on the way up, so the last canvas found, the outermost, wins; null if there is
    // none.
    if (Canvas* c = t->sceneObject().GetComponent<Canvas>()) outermost = c;
  }
  return outermost;
}

}  // namespace engine
