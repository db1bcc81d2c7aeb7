/*
 * Lets tests run the level manager without real scene content, and log the notifications it sends.
 * The fixture registers one small layout per level index, then creates the config table and the
 * manager and hands the manager the layout paths. Tests derive from it and may change the table or
 * the player data before they build a level.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/config/level_enemy_table.h"
#include "game/config/remote_config.h"
#include "game/data/level_cycle.h"
#include "game/session/i_game_subscriber.h"
#include "game/session/on_game_manager.h"
#include "support/data_fixture.h"

namespace game_testing {

// A subscriber that writes down what it hears, as "<name>.<notification>".
class RecordingSubscriber : public engine::ScriptComponent, public IGameSubscriber {
 public:
  RecordingSubscriber(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  void GamePrepare() override { Note("prepare"); }
  void GameStart() override { Note("start"); }
  void GameRevival() override { Note("revival"); }
  void GamePause() override { Note("pause"); }
  void GameResume() override { Note("resume"); }
  void GameOver() override { Note("over"); }
  void GameCompleted() override { Note("completed"); }

 private:
  void Note(const char* what) { journal_.push_back(name_ + "." + what); }
  // Held by reference so that several subscribers can share one journal; it must still exist
  // whenever a notification is sent.
  std::vector<std::string>& journal_;
  std::string name_;
};

// A level manager on its own, with player data, a level table of ten default
// entries, and one registered layout per level index whose only children are
// `enemiesPerLevel` bare objects.
struct SessionFixture : DataFixture {
  static constexpr double kFrame = 0.02;
  OnGameManager* manager = nullptr;

  explicit SessionFixture(int enemiesPerLevel = 1) {
    for (int i = 0; i < kLevelsInCycle; ++i) {
      const std::string path = "Test/Layout" + std::to_string(i);
      // The factory runs later, when a level is built, so it copies the enemy count; a reference
      // to the constructor's argument would dangle by then.
      rt.resources().Register(
          path, [enemiesPerLevel](engine::Runtime& r, engine::SceneObject* parent) -> engine::SceneObject& {
            engine::SceneObject& layout = r.CreateObject("Layout", parent);
            for (int e = 0; e < enemiesPerLevel; ++e) r.CreateObject("Enemy", &layout);
            return layout;
          });
      // Position i holds the path for level index i, in step with the entries of the config table.
      layouts.push_back(path);
    }
    engine::ConstructionScope scope(rt);
    config = &rt.CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
    config->levelEnemyDatas.assign(kLevelsInCycle, LevelEnemyTable::Defaults());
    manager = &rt.CreateObject("OnGameManager").AddComponent<OnGameManager>();
    manager->enemyLevels = layouts;
  }

  std::vector<std::string> layouts;
  RemoteConfig* config = nullptr;
};

}  // namespace game_testing
