#pragma once

#include "engine/math/vec2.h"

namespace engine {

// What a pointer handler learns about the pointer, in screen pixels (origin
// bottom-left, y up).
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 pressPosition;  // where this pointer's press began
};

// Implemented by components that take pointer events on their element.
//
// The UI system hit-tests each press against raycast targets and delivers it to
// the nearest object, from the hit one upward, that carries an active and
// enabled handler (every such handler on that object gets it); when no object
// does, the hit swallows the press. That object then owns the pointer: it gets
// the drags and the release wherever they happen, and a click when the release
// resolves to the same object.
//
//   class MessagePopup : public PopupUI<MessagePopup>, public engine::PointerHandler {
//     void OnPointerPressed(const engine::PointerEventData&) override { ... }
//   };
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerPressed(const PointerEventData& /*event*/) {}
  virtual void OnPointerDragged(const PointerEventData& /*event*/) {}
  virtual void OnPointerReleased(const PointerEventData& /*event*/) {}
  virtual void OnPointerClicked(const PointerEventData& /*event*/) {}
};

}  // namespace engine
