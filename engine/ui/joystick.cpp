/*
 * Turns one captured pointer, or the keyboard axis when none is held, into a direction and moves
 * the handle to match. A press stores the pointer's id; drags and the release count only when
 * their id matches it. Follow computes the pointer value, and PlaceHandle reads it back through
 * Direction.
 */
#include "engine/ui/joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
float ClampUnit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f); }
}  // namespace

void Joystick::SetKeyboardAxis(float x, float y) {
  keyboardValue_ = {ClampUnit(x), ClampUnit(y)};
  PlaceHandle();
}

void Joystick::SetHandleRange(float range) {
  if (!(range > 0.0f)) {
    log::Warning(Str("Joystick '", sceneObject().name(), "': handle range ", range, " refused; it must be positive"));
    return;
  }
  handleRange_ = range;
}

void Joystick::SetDeadZone(float deadZone) {
  deadZone_ = std::isnan(deadZone) ? 0.0f : std::clamp(deadZone, 0.0f, 1.0f);
}

void Joystick::SetHandle(RectTransform* handle) {
  handle_ = handle;
  PlaceHandle();
}

RectTransform& Joystick::rectTransform() const { return RectTransform::Of(sceneObject()); }

// A 200 x 120 rectangle with range 1 gives a radius of 60.
float Joystick::Radius() const {
  const Rect r = rectTransform().rect();
  return handleRange_ * 0.5f * std::min(std::fabs(r.width), std::fabs(r.height));
}

void Joystick::Follow(Vec2 screen) {
  const RectTransform& rt = rectTransform();
  const float radius = Radius();
  Vec2 local;
  // A zero radius would divide by zero, and an edge-on rectangle has no local point; both read as
  // no deflection.
  if (radius <= 0.0f || !rt.ScreenPointToLocal(screen, &local)) {
    pointerValue_ = {};
  } else {
    const Rect r = rt.rect();
    // Local (0, 0) is the pivot, so the centre is derived from the rectangle and holds for any
    // pivot.
    const Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    Vec2 value = (local - centre) / radius;
    const float length = value.Length();
    // Lengths past the dead zone are not rescaled: with a zone of 0.2, the output jumps from 0 to
    // 0.2.
    if (length < deadZone_) {
      value = {};
    } else if (length > 1.0f) {
      value = value / length;
    }
    pointerValue_ = value;
  }
  PlaceHandle();
}

void Joystick::PlaceHandle() {
  RectTransform* h = handle_.get();
  if (!h) return;
  // Measured from the handle's own anchor reference, so the handle rests at the stick's centre
  // only if its anchors are there.
  h->SetAnchoredPosition(Direction() * Radius());
}

void Joystick::OnPointerPressed(const PointerEventData& event) {
  if (dragging()) return;  // a second finger on a held stick does not take it over
  pointerId_ = event.pointerId;
  Follow(event.position);
}

void Joystick::OnPointerDragged(const PointerEventData& event) {
  if (event.pointerId == pointerId_) Follow(event.position);
}

void Joystick::OnPointerReleased(const PointerEventData& event) {
  if (event.pointerId != pointerId_) return;
  // Cleared before PlaceHandle, so that Direction already gives the keyboard value.
  pointerId_ = -1;
  pointerValue_ = {};
  PlaceHandle();
}

void Joystick::OnCreated() { RectTransform::Of(sceneObject()); }

// Drops the capture, so later drags and the release of that pointer no longer match.
void Joystick::OnDisabled() {
  pointerId_ = -1;
  pointerValue_ = {};
  PlaceHandle();
}

}  // namespace engine
