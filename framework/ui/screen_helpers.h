#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

// What every screen does with the objects of its layout, one helper and one
// rule each:
//
//   WireButton(btnRetry, *this, &PausePopup::OnButtonRetryClicked, "retry");
//   SetShown(btnUnlockReward, false);
//   SetButtonSprite(btnMusic, soundOn ? sprMusicOn : sprMusicOff);
//
// A screen wires its own buttons, in its creation step (or the hook its
// behaviour names); a layout builder only builds and hands over references.
// So the screen that owns a handler also owns the listener's lifetime, and a
// layout can be rebuilt without touching what its buttons do.

// Each click of `button` calls `handler` on `screen` while the screen lives: a
// button may outlive its screen within a teardown. A button the layout did not
// set is a warning naming the screen, its object and `what` ("GamePanel on
// GameCanvas: no skill button to wire"): the screen has lost a control. Where a
// layout may leave a button out by design, the screen checks before wiring.
template <class Screen, class Owner>
void WireButton(const engine::Ref<engine::Button>& button, Screen& screen, void (Owner::*handler)(),
                std::string_view what);

// The same for a row of like buttons: each click calls `handler(value)`, the
// value naming which of them it was (the row's index).
template <class Screen, class Owner>
void WireButton(const engine::Ref<engine::Button>& button, Screen& screen, void (Owner::*handler)(std::size_t),
                std::size_t value, std::string_view what);

// Shows or hides a part of a layout (or of a scene: an actor's effects use it
// too). A part the layout did not set (or that has gone) is skipped: a layout
// may leave out what it never shows.
void SetShown(engine::SceneObject* object, bool shown);
inline void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) { SetShown(object.get(), shown); }
// The object a component of the layout sits on.
template <class C>
void SetShown(const engine::Ref<C>& part, bool shown) {
  if (C* c = part.get()) c->sceneObject().SetActive(shown);
}

// Shows `sprite` on the button's image: its target graphic when that is an
// image, else an image on the button's own object. Without either, nothing.
void SetButtonSprite(const engine::Ref<engine::Button>& button, const std::string& sprite);

// --- implementation ----------------------------------------------------------

namespace screen_helpers_detail {
void WarnUnwired(const std::string& screen, const std::string& object, std::string_view what);
}  // namespace screen_helpers_detail

template <class Screen, class Owner>
void WireButton(const engine::Ref<engine::Button>& button, Screen& screen, void (Owner::*handler)(),
                std::string_view what) {
  static_assert(std::is_base_of_v<Owner, Screen>, "the handler must be one of the screen's own");
  engine::Button* b = button.get();
  if (!b) {
    screen_helpers_detail::WarnUnwired(engine::TypeName<Screen>(), screen.sceneObject().name(), what);
    return;
  }
  b->onClick.AddListener([self = engine::Ref<Screen>(screen), handler] {
    if (Screen* s = self.get()) (s->*handler)();
  });
}

template <class Screen, class Owner>
void WireButton(const engine::Ref<engine::Button>& button, Screen& screen, void (Owner::*handler)(std::size_t),
                std::size_t value, std::string_view what) {
  static_assert(std::is_base_of_v<Owner, Screen>, "the handler must be one of the screen's own");
  engine::Button* b = button.get();
  if (!b) {
    screen_helpers_detail::WarnUnwired(engine::TypeName<Screen>(), screen.sceneObject().name(), what);
    return;
  }
  b->onClick.AddListener([self = engine::Ref<Screen>(screen), handler, value] {
    if (Screen* s = self.get()) (s->*handler)(value);
  });
}
