// The level half of the game manager: building the level from the level
// index, the arena's looks, bomb spawning and the bomb skills.
#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/bomb_physical.h"
#include "game/actors/bomb_slots.h"
#include "game/actors/player_controller.h"
#include "game/config/level_enemy_table.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/data/level_cycle.h"
#include "game/data/text_ids.h"
#include "game/session/on_game_manager.h"

// Builds the level for the stored level number, replacing the one before. The order matters: the
// cached table entry is dropped and the new index set before CurrentLevelData is asked, and the
// layout exists before its enemies are counted.
void OnGameManager::LoadLevelEnemy() {
  SetUpBackGround();
  if (engine::SceneObject* old = _CurrentLevel.get()) runtime().Destroy(*old);
  _CurrentLevel = nullptr;
  // Without this, CurrentLevelData would go on answering with the previous level's entry.
  _levelData.reset();

  UserData& user = DataManager::User();
  _EnemyIndexLevel = LevelIndex(user.CurrentLevel());
  // The boss brings no bombs: its level keeps the count it had.
  if (_EnemyIndexLevel != kBossLevelIndex) amountBombEnemy = CurrentLevelData().amountBombEnemy;

  if (static_cast<std::size_t>(_EnemyIndexLevel) < enemyLevels.size()) {
    _CurrentLevel =
        runtime().resources().Instantiate(enemyLevels[static_cast<std::size_t>(_EnemyIndexLevel)], &sceneObject());
  } else {
    // The build goes on without a layout: _CurrentLevel stays null and the enemy count below is 0.
    engine::log::Error(engine::Str("OnGameManager: no enemy layout for level index ", _EnemyIndexLevel, " (",
                                   enemyLevels.size(), " layouts)"));
  }
  EnemyRemain = GetCountEnemy();

  if (_EnemyIndexLevel == kBossLevelIndex || _EnemyIndexLevel == kMiniBossLevelIndex)
    ShowNotifyInGame(text_id::kBossFight);
  // The arena changes its looks at indexes 3, 6 and 9. The stored numbers move on first, then the
  // renderers are painted again, because the call at the top used the old numbers.
  if (_EnemyIndexLevel == 3 || _EnemyIndexLevel == 6 || _EnemyIndexLevel == kBossLevelIndex) {
    user.SetCurrentFLoor(user.CurrentFLoor() + 1);
    user.SetCurrentBG(user.CurrentBG() + 1);
    SetUpBackGround();
  }
}

// Resolved on first use and kept until the next LoadLevelEnemy, so a table correction is not
// repeated for each enemy that asks. The returned reference must not be held across a rebuild.
const LevelEnemyData& OnGameManager::CurrentLevelData() const {
  if (!_levelData) {
    _levelData = LevelEnemyTable::Resolve(RemoteConfig::Instance().levelEnemyDatas, _EnemyIndexLevel);
  }
  return *_levelData;
}

void OnGameManager::SetUpBackGround() {
  UserData& user = DataManager::User();
  const int bg = user.CurrentBG();
  SetUpBackGround(meshRendererBG.get(), materialsBG, bg, "background");
  SetUpBackGround(meshRendererBG1.get(), materialsBG, bg, "background");
  const int floor = user.CurrentFLoor();
  SetUpBackGround(meshRendererFloor1.get(), materialsFloor, floor, "floor");
  SetUpBackGround(meshRendererFloor2.get(), materialsFloor, floor, "floor");
}

// Puts material `index` on one renderer, clamped to the list: with four materials, 6 uses 3 and -1
// uses 0. Only the local index is corrected, not the stored number. A null renderer or an empty
// list leaves things as they are.
void OnGameManager::SetUpBackGround(engine::MeshRenderer* renderer,
                                    const std::vector<const engine::Material*>& materials, int index,
                                    const char* what) {
  if (renderer == nullptr || materials.empty()) return;
  const int last = static_cast<int>(materials.size()) - 1;
  if (index < 0 || index > last) {
    engine::log::Error(engine::Str("OnGameManager: no ", what, " material ", index, " (", materials.size(),
                                   " materials); using ", std::clamp(index, 0, last)));
    index = std::clamp(index, 0, last);
  }
  renderer->SetMaterial(materials[static_cast<std::size_t>(index)]);
}

// Counts the direct children of the layout, so anything placed directly under its root counts as
// an enemy.
int OnGameManager::GetCountEnemy() const {
  const engine::SceneObject* layout = _CurrentLevel.get();
  return layout ? static_cast<int>(layout->transform().childCount()) : 0;
}

// --- bombs

void OnGameManager::SetPositionBomb() {
  if (bombs.empty()) {
    engine::log::Error("OnGameManager: the level has no bomb slots");
    return;
  }
  BombController* first = bombControllers.empty() ? nullptr : bombControllers[0].get();
  if (first && bombs[0]) first->_oldPosition = bombs[0]->position();

  // At the boss level the enemy side's bombs are switched off and amountBombEnemy is not used, as
  // it may still hold an earlier level's count.
  if (_EnemyIndexLevel == kBossLevelIndex) {
    for (std::size_t i = kPlayerBombSlotsEnd; i < bombControllers.size(); ++i) {
      if (BombController* slot = bombControllers[i].get(); slot && slot->bomb) slot->bomb->SetActive(false);
    }
  } else {
    // Each call activates at most one bomb, so a count above the number of free slots fills them
    // all and the rest do nothing.
    for (int i = 0; i < amountBombEnemy; ++i) SpawnRandom(kPlayerBombSlotsEnd, kBombSlotCount);
  }
  for (int i = 0; i < amountBombPlayer; ++i) SpawnRandom(0, kPlayerBombSlotsEnd);

  // Starts at 1 because slot 0 had its position recorded before the spawning. The two lists may
  // differ in length, so both bound the loop.
  for (std::size_t i = 1; i < bombs.size() && i < bombControllers.size(); ++i) {
    if (BombController* slot = bombControllers[i].get(); slot && bombs[i]) slot->_oldPosition = bombs[i]->position();
  }
}

// Activates one randomly chosen inactive bomb among slots `start` to `end` - 1, or does nothing
// when none is free.
void OnGameManager::SpawnRandom(int start, int end) {
  start = std::max(start, 0);
  end = std::min(end, static_cast<int>(bombControllers.size()));
  // A fixed buffer: spawning happens during play and must not allocate.
  std::array<int, kBombSlotCount> free{};
  int count = 0;
  for (int i = start; i < end && count < kBombSlotCount; ++i) {
    const BombController* slot = bombControllers[static_cast<std::size_t>(i)].get();
    // Gathers the free slots first, so a single draw is enough: if only slots 1 and 4 are free,
    // the list is {1, 4} and the draw is between two.
    if (slot && slot->bomb && !slot->bomb->activeSelf()) free[static_cast<std::size_t>(count++)] = i;
  }
  if (count == 0) return;
  const int index = free[static_cast<std::size_t>(runtime().random().Below(count))];
  // The slot and its bomb need no null check here, as only slots that have both were listed.
  BombController& slot = *bombControllers[static_cast<std::size_t>(index)];
  slot.bomb->SetActive(true);
  if (index < kPlayerBombSlotsEnd) {
    slot.SetUpBomb(typeBombPlayer);
    // A waiting skill type is spent on one bomb: with two player bombs to spawn, the first gets it
    // and the second is Normal.
    typeBombPlayer = TypeBomb::Normal;
  } else if (_EnemyIndexLevel == kMiniBossLevelIndex) {
    slot.SetUpBomb(TypeBomb::Slow);
  }
}

// --- skills

void OnGameManager::UseSkill() {
  if (PlayerController* player = playerController.get()) player->PlayerHealing();
}

void OnGameManager::UseBombIceSkill() { UseBombSkill(TypeBomb::Ice); }

void OnGameManager::UseBombFireSkill() { UseBombSkill(TypeBomb::Fire); }

// Turns the player's active bombs into `kind`, leaving out those already thrown. Applies at once
// or to the next spawn, not both.
void OnGameManager::UseBombSkill(TypeBomb kind) {
  bool changed = false;
  for (std::size_t i = 0; i < kPlayerBombSlotsEnd && i < bombControllers.size(); ++i) {
    BombController* slot = bombControllers[i].get();
    if (!slot || !slot->bomb || !slot->bomb->activeSelf()) continue;
    const BombPhysical* body = slot->GetBombPhysical();
    if (slot->isHold && body && body->canActive) continue;  // already thrown
    slot->SetUpBomb(kind);
    slot->SetUpVFXChangeBomb();
    changed = true;
  }
  // No bomb could be changed, so the type waits for the next player-side SpawnRandom. A second
  // skill used before then replaces it.
  if (!changed) typeBombPlayer = kind;
}

// Switches off the slot objects in `bombs`, not the bombs held by the controllers.
void OnGameManager::HideObjBomb() {
  for (const auto& slot : bombs) {
    if (engine::Transform* t = slot.get()) t->sceneObject().SetActive(false);
  }
}

void OnGameManager::OffModelEndGame() {
  // The camera moves up to the manager's own parent first; one still beneath this object would go
  // inactive with it at the last line.
  if (engine::Camera* camera = cameraInGame.get()) camera->transform().SetParent(transform().parent(), true);
  if (engine::SceneObject* floor = floorObj.get()) floor->SetActive(false);
  sceneObject().SetActive(false);
}
