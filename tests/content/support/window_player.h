#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "engine/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/home_panel.h"
#include "game/screens/loading_panel.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/render/letterbox.h"
#include "platform/sdl/sdl_input.h"
#include "support/whole_game.h"
#include "tests/platform/support/sdl_events.h"

namespace content_testing {

// The whole game from its start scene, played the way the window hands a
// player's mouse and keys to it: SDL events through the window's input
// adapter (platform::SdlInput), over a game area that fills a 1080 x 1920
// window, then frames. Window y runs down, the screen's up.
struct WindowPlayer : WholeGame {
  platform::SdlInput window{rt};
  platform::SimulatedAdNetwork* ads = nullptr;

  WindowPlayer() {
    content::RegisterContent(rt);
    EXPECT_TRUE(rt.scenes().Load(content::kStartScene));
    ads = platform::SimulatedAdNetwork::Of(rt);
    ads->behaviour.watchSeconds = 0.1;
  }

  void Send(const SDL_Event& e) { window.Handle(e, platform::Letterbox::Whole(1080, 1920), {1.0f, 1.0f}); }
  void Mouse(Uint32 type, engine::Vec2 screen) {
    Send(platform_testing::MouseEvent(type, static_cast<int>(screen.x), 1920 - static_cast<int>(screen.y)));
  }
  void Key(SDL_Keycode code, bool down, bool repeat = false) { Send(platform_testing::KeyEvent(code, down, repeat)); }

  // The centre of an element's rectangle, in screen pixels.
  static engine::Vec2 CentreOf(const engine::SceneObject& o) {
    const auto corners = engine::RectTransform::Of(const_cast<engine::SceneObject&>(o)).WorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
  static engine::Vec2 CentreOf(const engine::Component& c) { return CentreOf(c.sceneObject()); }

  // A quick click, as X delivers one: the pointer moves there, is pressed
  // and lifted, all before the next frame.
  void Click(engine::Vec2 at) {
    Mouse(SDL_MOUSEMOTION, at);
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Mouse(SDL_MOUSEBUTTONUP, at);
    Frame();
  }
  void Click(const engine::Component& c) { Click(CentreOf(c)); }
  // Escape pressed and let go.
  void Escape() {
    Key(SDLK_ESCAPE, true);
    Key(SDLK_ESCAPE, false);
    Frame();
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) Frame();
  }
  // A popup's show or hide animation (0.3 s), and a frame for its end.
  void Settle() { Seconds(0.4); }

  bool OnHomeScreen() {
    return rt.scenes().activeScene() == "Home" && HomePanel::Exists() && !LoadingPanel::Instance().IsShown() &&
           !LoadingPanel::Instance().IsChangingScene();
  }
};

}  // namespace content_testing
