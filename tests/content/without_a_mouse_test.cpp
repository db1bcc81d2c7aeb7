// The game played without a mouse, through the window's input adapter: a
// gamepad (SDL's virtual joystick, through the real game-controller layer)
// from the home screen into a fight and through a pause, and the keyboard
// through the shop; and the settings' calmer-mode row.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/ui_navigation.h"
#include "engine/ui/ui_system.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/bomb_physical.h"
#include "game/actors/player_controller.h"
#include "game/actors/player_physical.h"
#include "game/data/data_manager.h"
#include "game/data/user_data_constants.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/in_game_shop_popup.h"
#include "game/screens/pause_popup.h"
#include "game/screens/setting_popup.h"
#include "game/screens/skin_item_ui.h"
#include "game/screens/top_ui.h"
#include "game/session/on_game_manager.h"
#include "support/window_player.h"

namespace {

using engine::Vec2;

struct WithoutAMouse : content_testing::WindowPlayer {
  WithoutAMouse() {
    EXPECT_TRUE(Until([&] { return OnHomeScreen(); }));
  }

  engine::UiNavigation& Navigation() { return engine::UiSystem::Of(rt).navigation(); }
  const engine::Selectable* Focused() { return Navigation().focused(); }
  static const engine::Selectable& ControlOf(const engine::Component& c) {
    return *c.sceneObject().GetComponent<engine::Selectable>();
  }

  // Steps the focus towards `target` with `step` (one direction per call,
  // the larger offset first) until it is there; false if it never gets there.
  bool FocusOn(const engine::Selectable& target, const std::function<void(engine::Key)>& step) {
    for (int i = 0; i < 24 && Focused() != &target; ++i) {
      if (!Focused()) {
        step(engine::Key::Down);  // shows the focus
        continue;
      }
      const Vec2 d = CentreOf(target) - CentreOf(*Focused());
      if (std::fabs(d.y) >= std::fabs(d.x)) {
        step(d.y > 0 ? engine::Key::Up : engine::Key::Down);
      } else {
        step(d.x > 0 ? engine::Key::Right : engine::Key::Left);
      }
    }
    return Focused() == &target;
  }
  void Tap(SDL_Keycode code) {
    Key(code, true);
    Frame();
    Key(code, false);
    Frame();
  }
  void Arrow(engine::Key key) {
    switch (key) {
      case engine::Key::Up: Tap(SDLK_UP); break;
      case engine::Key::Down: Tap(SDLK_DOWN); break;
      case engine::Key::Left: Tap(SDLK_LEFT); break;
      default: Tap(SDLK_RIGHT); break;
    }
  }
};

// A gamepad of SDL's own, attached as a virtual joystick: its events come
// out of SDL's queue exactly as a plugged-in pad's would.
struct VirtualPad {
  SDL_Joystick* joystick = nullptr;
  int index = -1;

  VirtualPad() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    index = SDL_JoystickAttachVirtualEx(&desc);
    if (index >= 0) joystick = SDL_JoystickOpen(index);
  }
  ~VirtualPad() {
    if (joystick) SDL_JoystickClose(joystick);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  void Button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joystick, b, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void Axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick, a, value); }
};

struct Gamepad : WithoutAMouse {
  VirtualPad pad;

  // SDL's queue to the window's input adapter, then a frame.
  void Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Send(e);
    Frame();
  }
  void Press(SDL_GameControllerButton b) {
    pad.Button(b, true);
    Pump();
    pad.Button(b, false);
    Pump();
  }
  void DPad(engine::Key key) {
    switch (key) {
      case engine::Key::Up: Press(SDL_CONTROLLER_BUTTON_DPAD_UP); break;
      case engine::Key::Down: Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN); break;
      case engine::Key::Left: Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT); break;
      default: Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); break;
    }
  }
  bool PadFocusOn(const engine::Component& c) {
    return FocusOn(ControlOf(c), [this](engine::Key k) { DPad(k); });
  }
  static float AngleOf(const engine::Vec3& p) { return std::atan2(p.x, std::fabs(p.z)) * 180.0f / 3.14159265f; }
};

TEST_F(Gamepad, HomeLoadoutFightPauseResume) {
  ASSERT_NE(pad.joystick, nullptr) << SDL_GetError();
  Pump();
  ASSERT_EQ(log.Count("gamepad connected: Test pad"), 1) << "the pad announced itself, and was opened";

  // Home: the D-pad brings the focus to PLAY, A presses it.
  ASSERT_TRUE(PadFocusOn(*HomePanel::Instance().btnPlay));
  Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(Until([&] { return BuyItemPopup::instance() && !LoadingPanel::Instance().IsShown(); }));
  Settle();

  // The loadout: the free start.
  ASSERT_TRUE(PadFocusOn(*BuyItemPopup::instance()->btnNormalBomb));
  Press(SDL_CONTROLLER_BUTTON_A);
  Settle();
  OnGameManager& session = OnGameManager::Instance();
  ASSERT_EQ(rt.clock().timeScale(), 1.0f);
  EXPECT_EQ(Focused(), nullptr) << "in play the focus is away";

  // The fight: the stick walks to a bomb, A held and let go throws it.
  PlayerPhysical& hand = *session.GetPlayerController()->GetPlayerPhysical();
  BombController* bomb = nullptr;
  for (std::size_t i = 0; i < 6 && !bomb; ++i) {  // the player's side
    BombController* slot = session.bombControllers.at(i).get();
    if (slot && slot->bomb && slot->bomb->activeSelf()) bomb = slot;
  }
  ASSERT_NE(bomb, nullptr);
  const float target = AngleOf(bomb->transform().position());
  for (int i = 0; i < 300 && !hand.isHoldBomb; ++i) {
    const float at = AngleOf(session.GetPlayerController()->transform().position());
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, std::fabs(at - target) < 1.0f ? 0 : at < target ? 32767 : -32768);
    Pump();
  }
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  Pump();
  ASSERT_TRUE(Until([&] { return hand.isHoldBomb; }, 1.0));
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  Pump();
  EXPECT_TRUE(hand.isHoldBomb) << "the throw is on release";
  pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  Pump();
  EXPECT_FALSE(hand.isHoldBomb);
  EXPECT_TRUE(bomb->GetBombPhysical()->canActive) << "thrown and armed";

  // X, Y and the right shoulder use the skills, left to right: X the fire bomb.
  const int fire = DataManager::User().TimeBombFireSkill();
  ASSERT_GT(fire, 0);
  Press(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(DataManager::User().TimeBombFireSkill(), fire - 1);

  // Start pauses; the focus comes to the pause popup, RESUME resumes.
  Press(SDL_CONTROLLER_BUTTON_START);
  ASSERT_NE(PausePopup::instance(), nullptr);
  EXPECT_TRUE(session.IsPausing());
  Settle();
  ASSERT_TRUE(PadFocusOn(*PausePopup::instance()->btnClose));
  Press(SDL_CONTROLLER_BUTTON_A);
  Settle();
  EXPECT_EQ(PausePopup::instance(), nullptr);
  EXPECT_EQ(rt.clock().timeScale(), 1.0f);
  // B is the back key: it pauses a level as Escape does, and resumes.
  Press(SDL_CONTROLLER_BUTTON_B);
  Settle();
  ASSERT_NE(PausePopup::instance(), nullptr);
  Press(SDL_CONTROLLER_BUTTON_B);
  Settle();
  EXPECT_EQ(PausePopup::instance(), nullptr);
  EXPECT_EQ(rt.clock().timeScale(), 1.0f);
}

// The keyboard alone through the shop: Tab to the skin button, Enter opens
// the shop, the arrows pick the 300-coin skin, Enter selects it and Buy buys
// it once, which leads into the level.
TEST_F(WithoutAMouse, TheKeyboardBuysASkinInTheShop) {
  rt.prefs().SetInt(USER_DATA::Currency, 1000);
  const engine::Selectable& skinButton = ControlOf(*HomePanel::Instance().btnSkin);
  for (int i = 0; i < 12 && Focused() != &skinButton; ++i) Tap(SDLK_TAB);
  ASSERT_EQ(Focused(), &skinButton);
  Tap(SDLK_RETURN);
  Settle();
  InGameShopPopup* shop = InGameShopPopup::instance();
  ASSERT_NE(shop, nullptr);
  EXPECT_NE(Focused(), &skinButton) << "the home screen is under the shop now";

  auto arrows = [this](engine::Key k) { Arrow(k); };
  ASSERT_TRUE(FocusOn(ControlOf(*shop->listSkinUI.at(1)), arrows));
  Tap(SDLK_RETURN);  // the tab's first tap selects what is worn
  Tap(SDLK_RETURN);
  ASSERT_TRUE(shop->listSkinUI.at(1)->selected());
  ASSERT_TRUE(FocusOn(ControlOf(*shop->btnBuyMe), arrows));
  Tap(SDLK_RETURN);
  EXPECT_EQ(rt.prefs().GetInt(USER_DATA::Currency, 0), 700);
  EXPECT_EQ(rt.prefs().GetInt("SkinItem1", 0), 2);
  EXPECT_TRUE(Until([&] { return BuyItemPopup::instance() != nullptr; }));
}

// The calmer mode's row in the settings: off at first, flipped and stored
// at once, its caption saying which, and read again when the popup opens.
TEST_F(WithoutAMouse, TheSettingsRowSwitchesTheCalmerModeAndStoresIt) {
  auto openSettings = [this] {
    Click(*TopUI::Instance().btnSetting);
    Settle();
    return SettingPopup::instance();
  };
  SettingPopup* settings = openSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->txtCalmer->text(), "Calmer mode: off");
  Click(*settings->btnCalmer);
  EXPECT_EQ(settings->txtCalmer->text(), "Calmer mode: on");
  EXPECT_EQ(rt.prefs().GetInt(GLOBAL_DATA::IsCalmerMode, 0), 1);
  Escape();
  Settle();
  settings = openSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->txtCalmer->text(), "Calmer mode: on");
  Click(*settings->btnCalmer);
  EXPECT_EQ(rt.prefs().GetInt(GLOBAL_DATA::IsCalmerMode, 1), 0);
}

}  // namespace
