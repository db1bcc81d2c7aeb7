#pragma once

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/joystick.h"
#include "game/data/data_manager.h"
#include "game/screens/buy_item_popup.h"
#include "game/session/on_game_manager.h"
#include "support/game_managers.h"

// A level of the game in play, as the game sets it up, on a screen of the
// given size.
struct GameLevel {
  static constexpr double kFrame = 1.0 / 60.0;
  engine::Runtime rt;
  OnGameManager* manager = nullptr;
  int level;
  int frame = 0;

  GameLevel(int levelIndex, int width, int height) : level(levelIndex) {
    rt.device().screenWidth = width;
    rt.device().screenHeight = height;
    rt.device().safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    AddGameManagers(rt);
    Start();
  }

  void Start() {
    DataManager::User().SetCurrentLevel(level);
    if (!rt.scenes().Load("Game")) throw std::runtime_error("the game scene is not registered");
    rt.Tick(kFrame);
    manager = &OnGameManager::Instance();
    manager->GamePrepare();
    // The loadout popup: the free start, as a player takes it; the level
    // runs once the popup has closed.
    for (int i = 0; i < 600 && !(BuyItemPopup::instance() && rt.clock().timeScale() == 0.0f); ++i) rt.Tick(kFrame);
    if (BuyItemPopup* popup = BuyItemPopup::instance()) popup->OnNormalBombButtonClicked();
    for (int i = 0; i < 600 && rt.clock().timeScale() == 0.0f; ++i) rt.Tick(kFrame);
    if (rt.clock().timeScale() == 0.0f) throw std::runtime_error("the level did not start");
  }

  // One frame of play: walk one way for 1.5 s, then the other; throw every
  // second. A level that ends is set up again.
  void Frame() {
    ++frame;
    if (engine::Joystick* stick = manager->GetJoystick(); stick && frame % 90 == 1) {
      stick->SetKeyboardAxis((frame / 90) % 2 == 0 ? 1.0f : -1.0f, 0.0f);
    }
    if (frame % 60 == 0) {
      engine::Input& input = engine::Input::Of(rt);
      const float x = 0.5f * static_cast<float>(rt.device().screenWidth);
      const float y = 0.57f * static_cast<float>(rt.device().screenHeight);
      input.PressPointer(0, {x, y});
      input.ReleasePointer(0, {x, y});
    }
    rt.Tick(kFrame);
    const GAME_STATE state = manager->game_State;
    if (state == GAME_STATE::GAME_COMPLETE || state == GAME_STATE::GAME_OVER || state == GAME_STATE::GAME_REVIVAL)
      Start();
  }
};
