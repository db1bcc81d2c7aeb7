#pragma once

#include <string_view>

namespace engine {

// Implemented by components that answer the events of an animation controller
// on their object (a character's model answers "EndHit", "EndDeath", ...).
// Every active, enabled receiver on the controller's object is offered each
// event; one that knows the event handles it and returns true. A receiver may
// do anything inside the call, including switching the object off, destroying
// it or changing the controller's parameters or state.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(std::string_view handler) = 0;
};

}  // namespace engine
