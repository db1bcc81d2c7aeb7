#pragma once

#include <array>

#include "engine/math/mat4.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Canvas;
class SceneObject;

// The rectangle of a UI element, laid out inside its parent's rectangle.
//
// Each axis works the same way. The anchors are fractions of the parent's
// rectangle (0 = its left/bottom edge, 1 = its right/top edge); equal anchors
// pin the element to a point, different anchors stretch it with the parent.
//   size             = parent size x (anchorMax - anchorMin) + sizeDelta
//   anchor reference = the point of the parent's rectangle at
//                      anchorMin + (anchorMax - anchorMin) x pivot
//   the pivot (a fraction of the element's own rectangle, 0.5 = centre) sits at
//   anchor reference + anchoredPosition.
// The anchored position IS the transform's local position (x and y; z is kept
// as a depth offset), so whatever moves the transform locally - code or a local
// move tween - moves the element, measured from its anchor reference point.
// Local scale and rotation apply about the pivot. All of it is in canvas units,
// which the canvas scales to pixels (Canvas::scaleFactor).
//
// Placement through a parent without a RectTransform (a plain object inside a
// UI tree) treats that parent as an empty rectangle at its own origin.
//
// The element's transform measures its local position from the anchor
// reference point (it is this component's LocalOrigin), so Transform::position()
// and SetPosition() - and move tweens - agree with where the element is drawn.
class RectTransform final : public Component, public LocalOrigin {
 public:
  // Where an element is: `world` maps its local space (origin at the pivot,
  // canvas units, the rectangle in the z = 0 plane) to world space, and `rect`
  // is its rectangle in that space.
  struct Placement {
    Mat4 world;
    Rect rect;
  };

  // The object's RectTransform, added when it has none. UI elements call it
  // when they are created, so every element carries one.
  static RectTransform& Of(SceneObject& object);

  // Only Of makes one: it ties the transform's local origin to the anchors.
  class Key {
    friend class RectTransform;
    Key() = default;
  };
  explicit RectTransform(Key) {}
  ~RectTransform() override;
  Vec3 LocalOriginOffset() const override;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 anchor) { Assign(anchorMin_, anchor); }
  void SetAnchorMax(Vec2 anchor) { Assign(anchorMax_, anchor); }
  void SetAnchors(Vec2 min, Vec2 max) {
    Assign(anchorMin_, min);
    Assign(anchorMax_, max);
  }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { Assign(pivot_, pivot); }
  // The size beyond what the anchors give: the whole size for pinned anchors,
  // the inset (negative) or outset for stretched ones.
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size) { Assign(sizeDelta_, size); }

  // The pivot's offset from the anchor reference point: the transform's local
  // position x and y.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // The rectangle in the element's own space: its lower-left corner relative to
  // the pivot, and its size.
  Rect rect() const;
  // The anchor reference point in the parent's local space (relative to the
  // parent's pivot), where the anchored position is measured from.
  Vec2 AnchorReference() const;

  Placement placement() const;
  // This element's placement inside a parent placed at `parent`; the UI system
  // walks trees with it, so each element costs one step, not a walk to the root.
  Placement PlaceUnder(const Placement& parent) const;
  // The placement of any transform in a UI tree (with a RectTransform or not).
  static Placement PlacementOf(const Transform& transform);

  // The pivot in world space. On a screen overlay canvas, world x and y are
  // screen pixels (origin bottom-left, y up).
  Vec3 worldPosition() const;
  // Moves the element (through its anchored position and local z) so that its
  // pivot lands on `world`.
  void SetWorldPosition(const Vec3& world);
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> WorldCorners() const;
  // The point of the element's z = 0 plane under a screen pixel, in the
  // element's own space; false when the plane is seen edge-on. Screen pixels are
  // world x and y on an overlay canvas only, so that is where this holds.
  [[nodiscard]] bool ScreenPointToLocal(Vec2 screen, Vec2* local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // The outermost canvas above (or on) this element, or nullptr.
  Canvas* rootCanvas() const;

 private:
  // Every value here places this element and its subtree: a change tells the
  // transform, whose kept world values go with it (unless the value is the
  // same, bit for bit).
  void Assign(Vec2& field, Vec2 value);
  // The size of a rectangle whose parent rectangle has size `parent`.
  Vec2 SizeIn(Vec2 parent) const;
  Vec2 AnchorReferenceIn(const Rect& parent) const;
  static Rect RectOf(const Transform& transform);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
