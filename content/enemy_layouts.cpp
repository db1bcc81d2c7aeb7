#include "content/enemy_layouts.h"

#include <iterator>

#include "content/arena_layout.h"
#include "content/characters.h"
#include "engine/runtime/runtime.h"
#include "game/data/level_cycle.h"

namespace content {

namespace {

// Enemies per level index, one entry for each index of the cycle (the two
// bosses' levels, 0 here, have their boss instead); the cycle ramps up,
// breathes after the mini boss, and ends full before the boss.
constexpr int kEnemies[] = {1, 1, 2, 2, 3, 0, 2, 3, 3, 0};
constexpr int kLayoutCount = static_cast<int>(std::size(kEnemies));

engine::SceneObject& BuildLayout(engine::Runtime& rt, engine::SceneObject* parent, int index) {
  engine::SceneObject& layout = rt.CreateObject("EnemyLevel" + std::to_string(index), parent);
  switch (KindOfLevel(index)) {
    case LevelKind::Boss: BuildBoss(rt, layout); break;
    case LevelKind::MiniBoss: BuildEnemy(rt, layout, 0.0f, EnemyKind::MiniBoss); break;
    case LevelKind::Enemy: {
      const int count = kEnemies[index];
      for (int i = 0; i < count; ++i) BuildEnemy(rt, layout, arena::kEnemyAngles[count - 1][i], EnemyKind::Ordinary);
      break;
    }
  }
  return layout;
}

}  // namespace

std::string EnemyLayoutPath(int levelIndex) { return "EnemyLevels/Level" + std::to_string(levelIndex); }

std::vector<std::string> RegisterEnemyLayouts(engine::Runtime& rt) {
  std::vector<std::string> paths;
  for (int i = 0; i < kLayoutCount; ++i) {
    paths.push_back(EnemyLayoutPath(i));
    rt.resources().Register(paths.back(),
                            [i](engine::Runtime& runtime, engine::SceneObject* parent) -> engine::SceneObject& {
                              return BuildLayout(runtime, parent, i);
                            });
  }
  return paths;
}

}  // namespace content
