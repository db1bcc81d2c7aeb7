#include "content/enemy_layouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/actors/boss_controller.h"
#include "game/data/level_cycle.h"

namespace {

// One layout per level index of the cycle, each of its index's kind: the boss
// on its level, the mini boss alone on its own, one to three enemies on the
// others.
TEST(EnemyLayouts, OneLayoutOfTheRightKindPerLevelIndex) {
  engine::Runtime rt;
  const std::vector<std::string> paths = content::RegisterEnemyLayouts(rt);
  ASSERT_EQ(paths.size(), static_cast<std::size_t>(kLevelsInCycle));
  for (int index = 0; index < kLevelsInCycle; ++index) {
    SCOPED_TRACE(index);
    engine::SceneObject* layout = rt.resources().Instantiate(paths[static_cast<std::size_t>(index)]);
    ASSERT_NE(layout, nullptr);
    std::vector<std::string> names;
    for (const engine::Transform* child : layout->transform().children()) names.push_back(child->sceneObject().name());
    const bool boss = layout->GetComponentInChildren<BossController>(true) != nullptr;
    switch (KindOfLevel(index)) {
      case LevelKind::Boss: EXPECT_TRUE(boss); break;
      case LevelKind::MiniBoss:
        EXPECT_FALSE(boss);
        EXPECT_EQ(names, std::vector<std::string>{"MiniBoss"});
        break;
      case LevelKind::Enemy:
        EXPECT_FALSE(boss);
        EXPECT_GE(names.size(), 1u);
        EXPECT_LE(names.size(), 3u);
        for (const std::string& name : names) EXPECT_EQ(name, "Enemy");
        break;
    }
  }
}

}  // namespace
