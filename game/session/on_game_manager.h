#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/joystick.h"
#include "framework/singleton/zk_singletons.h"
#include "game/actors/type_bomb.h"
#include "game/config/level_enemy_data.h"
#include "game/session/game_state.h"
#include "game/session/i_game_hud.h"
#include "game/session/i_game_subscriber.h"

class BombController;
class PlayerController;

// The manager of one level in the game scene: its state machine, the bus that
// fans state changes out to the actors, the HUD and the top bar, the camera
// rule for tall screens, the level build from the level index, bomb spawning
// and the bomb skills. One per loaded game scene; every load of the scene
// makes a new one. The screens lie above the session: they hear its state
// changes on the bus, and it reaches the HUD only through IGameHud.
class OnGameManager : public ZKSDK::Singleton::ZK_Singleton<OnGameManager> {
 public:
  // One notification, applied to each subscriber in turn.
  using EventCall = std::function<void(IGameSubscriber&)>;

  // --- the session
  GAME_STATE game_State = GAME_STATE::GAME_COMPLETE;
  bool isLoaded = false;
  float startTime = 0.0f;
  int gameMoneyEarned = 0;
  // Currency collected during the level; nothing adds to it.
  int CurrencyOnGame = 0;
  // Set when the last enemy (or the boss) falls; the player stops acting.
  bool isWin = false;
  // True while the heal skill's effect runs.
  bool isUsingSkill = false;
  engine::Ref<engine::SceneObject> coinButton;
  engine::Ref<engine::Camera> cameraInGame;
  // The camera rig the player's win sequence flies.
  engine::Ref<engine::Transform> tranformCamera;
  float _tempFixed = 0.0f;
  float _temp = 0.0f;
  // The HUD, which the forwarders below reach (a GamePanel).
  engine::Ref<IGameHud> gamePanel;
  engine::Ref<PlayerController> playerController;

  // --- the level
  // Resource paths of the ten enemy layouts, by level index; each layout's
  // direct children are its enemies (or the boss).
  std::vector<std::string> enemyLevels;
  engine::Ref<engine::SceneObject> _CurrentLevel;
  int _EnemyIndexLevel = 0;
  int EnemyRemain = 0;
  engine::Ref<engine::MeshRenderer> meshRendererBG;
  engine::Ref<engine::MeshRenderer> meshRendererBG1;
  std::vector<const engine::Material*> materialsBG;
  engine::Ref<engine::MeshRenderer> meshRendererFloor1;
  engine::Ref<engine::MeshRenderer> meshRendererFloor2;
  std::vector<const engine::Material*> materialsFloor;
  engine::Ref<engine::SceneObject> floorObj;
  // The twelve bomb slots: 0..5 the player's side, 6..11 the enemies'.
  std::vector<engine::Ref<engine::Transform>> bombs;
  std::vector<engine::Ref<BombController>> bombControllers;
  // The arena's centre point.
  engine::Ref<engine::Transform> target;
  int amountBombPlayer = 1;
  int amountBombEnemy = 1;
  TypeBomb typeBombPlayer = TypeBomb::Normal;

  // --- the bus
  void AddSubcriber(IGameSubscriber& subscriber);
  void RemoveSubcriber(IGameSubscriber& subscriber);
  void CallEvent(const EventCall& call);

  // --- transitions
  void GamePrepare();
  void GameStart();
  void GameRevival();
  void GamePause();
  void GameResume();
  void GameOver();
  void GameCompleted();
  bool IsPlaying() const { return game_State == GAME_STATE::GAME_PLAY; }
  bool IsPreparing() const { return game_State == GAME_STATE::GAME_PREPARE; }
  bool IsPausing() const { return game_State == GAME_STATE::GAME_PAUSE; }

  // The field-of-view rule for screens taller than 16:9.
  void CaculateScreen();
  engine::Sequence IEGamePrepare();

  // --- forwarders
  PlayerController* GetPlayerController() const { return playerController.get(); }
  // The HUD's on-screen joystick.
  engine::Joystick* GetJoystick() const;
  void ShowNotifyInGame(const char* textId);
  void HideButtonSkill();
  void ShowTextLevel();
  void SetUpNumberBombSkill();

  // --- the level
  void LoadLevelEnemy();
  void SetUpBackGround();
  void SetPositionBomb();
  void SpawnRandom(int start, int end);
  void UseSkill();
  void UseBombIceSkill();
  void UseBombFireSkill();
  void HideObjBomb();
  void OffModelEndGame();
  int GetCountEnemy() const;
  engine::Transform* GetTargetObject() const { return target.get(); }
  // The level table's entry for the running level, checked once per build
  // (LevelEnemyTable): enemies set themselves up from it.
  const LevelEnemyData& CurrentLevelData() const;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  struct Subscriber {
    IGameSubscriber* subscriber;
    std::weak_ptr<const void> life;  // the subscribing component's
  };
  void UseBombSkill(TypeBomb kind);
  void SetUpBackGround(engine::MeshRenderer* renderer, const std::vector<const engine::Material*>& materials, int index,
                       const char* what);

  std::vector<Subscriber> gameSubcribers;
  // Nesting depth of CallEvent: subscribers removed meanwhile are only marked,
  // and the list is compacted once the outermost notification is over.
  int _notifying = 0;
  // CurrentLevelData's answer for the running build, made on first asking.
  mutable std::optional<LevelEnemyData> _levelData;
};
