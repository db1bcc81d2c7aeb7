#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"

// What every screen does with the buttons of its layout: route their clicks to
// its handlers, and show a setting on a button by swapping its sprite.
//
//   WireButton(btnRetry, *this, &PausePopup::OnButtonRetryClicked);
//   SetButtonSprite(btnMusic, soundOn ? sprMusicOn : sprMusicOff);

// Each click of `button` calls `handler` on `owner` while the owner lives: a
// button may outlive its screen within a teardown. A button the layout did not
// set is skipped.
template <class T>
void WireButton(const engine::Ref<engine::Button>& button, T& owner, void (T::*handler)()) {
  engine::Button* b = button.get();
  if (!b) return;
  b->onClick.AddListener([self = engine::Ref<T>(owner), handler] {
    if (T* screen = self.get()) (screen->*handler)();
  });
}

// Shows `sprite` on the button's image: its target graphic when that is an
// image, else an image on the button's own object. Without either, nothing.
void SetButtonSprite(const engine::Ref<engine::Button>& button, const std::string& sprite);
