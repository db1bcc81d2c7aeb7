#pragma once

#include "engine/core/ref.h"
#include "engine/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

// The on-screen stick. A press on its area (a raycast target on its object or
// a child, such as the background image) captures that pointer; while it is
// held, the direction is the pointer's offset from the centre of the stick's
// rectangle divided by the radius, clamped to the unit circle:
//   radius = handleRange x half the smaller side of the rectangle
// and zero while its length is below the dead zone. Releasing the pointer
// returns it to zero. The handle, when set, is drawn at direction x radius.
//
// While no pointer holds it the keyboard axis applies (SetKeyboardAxis; each
// component clamped to [-1, 1], since keys move the axes independently).
//
// The capturing pointer is an ordinary pointer to Input: when it is the primary
// one, lifting it off the stick is the primary release.
class Joystick final : public Component, public PointerHandler {
 public:
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  Vec2 Direction() const { return dragging() ? pointerValue_ : keyboardValue_; }

  bool dragging() const { return pointerId_ >= 0; }
  // The capturing pointer, or -1.
  int pointerId() const { return pointerId_; }

  void SetKeyboardAxis(float x, float y);

  float handleRange() const { return handleRange_; }
  // Refused with a warning unless positive.
  void SetHandleRange(float range);
  float deadZone() const { return deadZone_; }
  // Clamped to [0, 1].
  void SetDeadZone(float deadZone);
  RectTransform* handle() const { return handle_.get(); }
  void SetHandle(RectTransform* handle);

  RectTransform& rectTransform() const;

  void OnPointerPressed(const PointerEventData& event) override;
  void OnPointerDragged(const PointerEventData& event) override;
  void OnPointerReleased(const PointerEventData& event) override;

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  float Radius() const;
  void Follow(Vec2 screen);
  void PlaceHandle();

  Vec2 pointerValue_;
  Vec2 keyboardValue_;
  int pointerId_ = -1;
  float handleRange_ = 1.0f;
  float deadZone_ = 0.0f;
  Ref<RectTransform> handle_;
};

}  // namespace engine
