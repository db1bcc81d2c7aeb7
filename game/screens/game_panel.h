#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "framework/singleton/zk_singletons.h"
#include "game/services/event_params.h"
#include "game/session/i_game_hud.h"
#include "game/session/i_game_subscriber.h"

class OnGameManager;
class UserData;

// The in-game HUD: the three skill buttons with their stock counters and video
// badges, the level caption, the notice line, the joystick the player walks
// with, and the tap panel. It follows the level as a subscriber, starts the
// level music, lifts the loading screen once the level is prepared and opens
// the win popup. While the level is played (the navigation focus away) the
// keys 1, 2 and 3 press the skill buttons from left to right (fire, ice,
// heal), as a tap would; a gamepad's X, Y and right shoulder are those keys.
class GamePanel : public ZKSDK::Singleton::ZK_Singleton<GamePanel>, public IGameSubscriber, public IGameHud {
 public:
  engine::Ref<engine::Joystick> variableJoystick;
  engine::Ref<engine::Text> textNotify;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::SceneObject> tapPanel;
  engine::Ref<engine::Button> btnTapToPlay;
  engine::Ref<engine::Button> btnSkill;
  engine::Ref<engine::Text> textNumberSkill;
  engine::Ref<engine::SceneObject> adsSkill;
  engine::Ref<engine::Button> btnBombIceSkill;
  engine::Ref<engine::Text> textNumberBombIceSkill;
  engine::Ref<engine::SceneObject> adsBombIceSkill;
  engine::Ref<engine::Button> btnBombFireSkill;
  engine::Ref<engine::Text> textNumberBombFireSkill;
  engine::Ref<engine::SceneObject> adsBombFireSkill;
  EventParams eventParams;
  // The session's test buttons; the layout keeps them hidden.
  engine::Ref<engine::Button> btnGameWin;
  engine::Ref<engine::Button> btnGameLose;

  void GamePrepare() override;
  void GameStart() override {}
  void GameRevival() override {}
  void GamePause() override;
  void GameResume() override {}
  void GameOver() override;
  void GameCompleted() override;

  engine::Joystick* GetJoystick() const override { return variableJoystick.get(); }
  // Shows the notice for 2 s of game time, from the next frame in which the
  // level runs (the loadout closed, time no longer held at 0).
  void ShowNotifyInGame(const char* textId) override;
  void HideButtonSkill() override;
  void SetActiveTextLevel() override;
  void SetUpNumberSkill();
  void SetUpNumberBombSkill() override;
  void OnBtnSkill();
  void OnBtnBombIceSkill();
  void OnBtnBombFireSkill();
  void OnClaimSkillCompleted();
  void OnClaimBombIceSkillCompleted();
  void OnClaimBombFireSkillCompleted();
  void OnGameWinButtonClicked();
  void OnGameLoseButtonClicked();

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // What tells the three skills apart: their stored stock, what using one
  // does, and the display and video completion that go with it.
  struct Skill {
    int (UserData::*stock)() const;
    void (UserData::*setStock)(int);
    void (OnGameManager::*use)();
    void (GamePanel::*refresh)();
    void (GamePanel::*claimed)();
  };
  static const Skill kHeal;
  static const Skill kBombIce;
  static const Skill kBombFire;

  void PressSkill(const Skill& skill);
  void ClaimSkill(const Skill& skill);
  // The rewarded-video offer behind an empty stock.
  void OfferVideo(void (GamePanel::*claimed)());
  // Skills need a living player; a missing player counts as none.
  bool PlayerHasHealth() const;
  // The level's time runs and no loadout covers it.
  bool LevelRuns() const;
  engine::Sequence IEShowNotify(const char* textId);
  engine::Sequence IELiftLoadingScreen();
};
