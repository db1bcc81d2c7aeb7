#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/popup_ui.h"
#include "game/services/sound_manager.h"
#include "support/data_fixture.h"

namespace game_testing {

// A popup that counts its show hooks.
class ProbePopup : public ZKSDK::UI::PopupUI<ProbePopup> {
 public:
  int willShow = 0;
  int didShow = 0;
  void WillShowContent() override { ++willShow; }
  void DidShowContent() override { ++didShow; }
};

// A screen ready for popups: the data manager, a sound manager whose clicks are
// counted, and the "Popups" container, an overlay canvas at the reference
// resolution of the default 1080 x 1920 screen, so canvas units are pixels.
struct PopupFixture : DataFixture {
  static constexpr double kFrame = 0.02;

  SoundManager* sound = nullptr;
  std::array<engine::AudioSource*, 4> channels{};
  engine::SceneObject* container = nullptr;

  PopupFixture() {
    engine::SceneObject& s = rt.CreateObject("SoundManager");
    sound = &s.AddComponent<SoundManager>();
    // Long enough that every click of a test is still playing when it is counted.
    sound->buttonClick = engine::AudioClip::Make("click", std::vector<float>(60 * 1000, 0.0f), 1000);
    for (std::size_t i = 0; i < channels.size(); ++i) {
      channels[i] = &rt.CreateObject("Channel", &s).AddComponent<engine::AudioSource>();
      channels[i]->SetPlayOnEnable(false);
      sound->chanels[i] = channels[i];
    }
    container = &rt.CreateObject("Popups");
    container->AddComponent<engine::Canvas>();
  }

  // Button clicks played so far.
  int clicks() const {
    int n = 0;
    for (const engine::AudioSource* c : channels) n += c->oneShotCount();
    return n;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
  // Frames covering `seconds` of real time.
  void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }
};

// An element stretched over its parent.
inline engine::SceneObject& Stretched(engine::Runtime& rt, const std::string& name, engine::SceneObject* parent) {
  engine::SceneObject& o = rt.CreateObject(name, parent);
  engine::RectTransform& rect = engine::RectTransform::Of(o);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  return o;
}

// Registers the template "Popups/<name>": a root over the whole container
// carrying a P, wired to a full-screen "FadeGround" image and an 800 x 500
// "Window" placed at local (10, 20, 5). `configure` then sees the popup and
// its root, before any hook runs (to pick the kind, unwire a field, add
// elements).
template <class P>
void RegisterPopup(engine::Runtime& rt, const std::string& name,
                   std::function<void(P&, engine::SceneObject& root)> configure = {}) {
  rt.resources().Register("Popups/" + name,
                          [name, configure](engine::Runtime& r, engine::SceneObject* parent) -> engine::SceneObject& {
                            engine::SceneObject& root = Stretched(r, name, parent);
                            auto& popup = root.AddComponent<P>();
                            popup.fadeGround = &Stretched(r, "FadeGround", &root).AddComponent<engine::Image>();
                            engine::SceneObject& window = r.CreateObject("Window", &root);
                            engine::RectTransform::Of(window).SetSizeDelta({800, 500});
                            window.transform().SetLocalPosition({10, 20, 5});
                            popup.window = &window;
                            if (configure) configure(popup, root);
                            return root;
                          });
}

}  // namespace game_testing
