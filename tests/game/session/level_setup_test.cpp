#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/bomb_physical.h"
#include "game/data/level_cycle.h"
#include "support/fight_session.h"

namespace {

// A manager with twelve bare bomb slots (a slot root with its body) and the
// four background and one floor materials on two surfaces each.
struct LevelSetup : game_testing::SessionFixture {
  engine::CaptureSink log;
  std::vector<engine::Material> backgrounds{4};
  engine::Material floor;
  engine::MeshRenderer* bg = nullptr;

  LevelSetup() : SessionFixture(2) {
    {
      engine::ConstructionScope scope(rt);
      engine::SceneObject& home = rt.CreateObject("Bombs", &manager->sceneObject());
      for (int i = 0; i < 12; ++i) {
        engine::SceneObject& root = rt.CreateObject("slot", &home);
        auto& slot = root.AddComponent<BombController>();
        engine::SceneObject& body = rt.CreateObject("body", &root);
        slot.bombPhysical = &body.AddComponent<BombPhysical>();
        slot.bombPhysical->bombController = &slot;
        slot.bomb = &body;
        slot.isBombPlayer = i < 6;
        slot.parent = &home.transform();
        body.SetActive(false);
        manager->bombs.push_back(&root.transform());
        manager->bombControllers.push_back(&slot);
      }
      for (auto& m : backgrounds) manager->materialsBG.push_back(&m);
      manager->materialsFloor = {&floor};
      bg = &rt.CreateObject("bg").AddComponent<engine::MeshRenderer>();
      manager->meshRendererBG = bg;
    }
    rt.Tick(kFrame);
  }

  void Build(int level) {
    user->SetCurrentLevel(level);
    manager->LoadLevelEnemy();
  }
  std::vector<int> Shown(int from, int to) const {
    std::vector<int> out;
    for (int i = from; i < to; ++i) {
      if (manager->bombControllers[static_cast<std::size_t>(i)]->bomb->activeSelf()) out.push_back(i);
    }
    return out;
  }
  BombController& Slot(int i) const { return *manager->bombControllers[static_cast<std::size_t>(i)]; }
};

// The level index is the stored level modulo the cycle's length: 0, 10 and
// 20 build the first layout, 19 the last.
TEST_F(LevelSetup, LayoutFollowsTheLevelCycle) {
  constexpr int kCycle = kLevelsInCycle;
  for (const auto& [level, index] :
       {std::pair{0, 0}, {kCycle, 0}, {2 * kCycle, 0}, {7, 7}, {2 * kCycle - 1, kCycle - 1}}) {
    Build(level);
    EXPECT_EQ(manager->_EnemyIndexLevel, index) << level;
    EXPECT_EQ(manager->EnemyRemain, 2);
    EXPECT_EQ(manager->_CurrentLevel->transform().parent(), &manager->transform());
  }
  rt.Tick(kFrame);                                   // earlier builds are destroyed at the end of the frame
  EXPECT_EQ(manager->transform().childCount(), 2u);  // the slots' home and the running layout
}

// Levels 3, 6 and 9 move the arena on by one background (wrapping after the
// fourth), every time they are built.
TEST_F(LevelSetup, EveryThirdLevelAdvancesTheBackground) {
  user->SetCurrentBG(3);
  Build(3);
  EXPECT_EQ(user->CurrentBG(), 0);
  EXPECT_EQ(user->CurrentFLoor(), 0);
  EXPECT_EQ(bg->material(), &backgrounds[0]);
  Build(3);  // a retry
  EXPECT_EQ(user->CurrentBG(), 1);
  EXPECT_EQ(bg->material(), &backgrounds[1]);
  Build(4);
  EXPECT_EQ(user->CurrentBG(), 1);
}

// First bombs: the enemies' share from the level table, six at most; none at
// all on the boss level; slow ones on the mini-boss level.
TEST_F(LevelSetup, FirstBombsOnBothSides) {
  config->levelEnemyDatas[1].amountBombEnemy = 7;
  Build(1);
  manager->amountBombPlayer = 2;
  manager->SetPositionBomb();
  EXPECT_EQ(Shown(6, 12).size(), 6u);  // the seventh request finds no free slot
  EXPECT_EQ(Shown(0, 6).size(), 2u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Slot(i)._oldPosition, manager->bombs[static_cast<std::size_t>(i)]->position());

  for (int i = 0; i < 12; ++i) Slot(i).bomb->SetActive(false);
  config->levelEnemyDatas[kMiniBossLevelIndex].amountBombEnemy = 3;
  Build(kMiniBossLevelIndex);
  manager->SetPositionBomb();
  ASSERT_EQ(Shown(6, 12).size(), 3u);
  for (int i : Shown(6, 12)) EXPECT_EQ(Slot(i).type, TypeBomb::Slow);

  for (int i = 0; i < 12; ++i) Slot(i).bomb->SetActive(true);
  Build(kBossLevelIndex);
  manager->SetPositionBomb();
  EXPECT_TRUE(Shown(6, 12).empty());
}

// A chosen kind applies to the next player bomb placed, and only to it.
TEST_F(LevelSetup, PlayerBombKindAppliesOnce) {
  Build(0);
  manager->typeBombPlayer = TypeBomb::Fire;
  manager->SpawnRandom(0, 6);
  manager->SpawnRandom(0, 6);
  const std::vector<int> placed = Shown(0, 6);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(Slot(placed[0]).type == TypeBomb::Fire, Slot(placed[1]).type == TypeBomb::Normal);
  EXPECT_EQ(manager->typeBombPlayer, TypeBomb::Normal);
}

// The bomb skills change waiting and held bombs, skip thrown ones, and wait
// for the next bomb when nothing was changed.
TEST_F(LevelSetup, BombSkillsChangeWaitingAndHeldBombs) {
  Build(0);
  Slot(0).bomb->SetActive(true);
  Slot(1).bomb->SetActive(true);
  Slot(1).isHold = true;  // in the hand
  Slot(2).bomb->SetActive(true);
  Slot(2).isHold = true;
  Slot(2).bombPhysical->canActive = true;  // thrown
  manager->UseBombIceSkill();
  EXPECT_EQ(Slot(0).type, TypeBomb::Ice);
  EXPECT_EQ(Slot(1).type, TypeBomb::Ice);
  EXPECT_EQ(Slot(2).type, TypeBomb::Normal);
  EXPECT_EQ(manager->typeBombPlayer, TypeBomb::Normal);

  Slot(0).bomb->SetActive(false);
  Slot(1).bomb->SetActive(false);
  manager->UseBombFireSkill();
  EXPECT_EQ(Slot(2).type, TypeBomb::Normal);
  EXPECT_EQ(manager->typeBombPlayer, TypeBomb::Fire);
}

}  // namespace
