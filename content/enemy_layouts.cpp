#include "content/enemy_layouts.h"

#include "content/arena_layout.h"
#include "content/characters.h"
#include "engine/runtime/runtime.h"

namespace content {

namespace {

// Enemies per ordinary level index; the cycle ramps up, breathes after the
// mini boss, and ends full before the boss.
constexpr int kEnemies[kEnemyLayoutCount] = {1, 1, 2, 2, 3, 0, 2, 3, 3, 0};
constexpr int kMiniBossLevel = 5;
constexpr int kBossLevel = 9;

engine::SceneObject& BuildLayout(engine::Runtime& rt, engine::SceneObject* parent, int index) {
  engine::SceneObject& layout = rt.CreateObject("EnemyLevel" + std::to_string(index), parent);
  if (index == kBossLevel) {
    BuildBoss(rt, layout);
  } else if (index == kMiniBossLevel) {
    BuildEnemy(rt, layout, 0.0f, EnemyKind::MiniBoss);
  } else {
    const int count = kEnemies[index];
    for (int i = 0; i < count; ++i) BuildEnemy(rt, layout, arena::kEnemyAngles[count - 1][i], EnemyKind::Ordinary);
  }
  return layout;
}

}  // namespace

std::string EnemyLayoutPath(int levelIndex) { return "EnemyLevels/Level" + std::to_string(levelIndex); }

std::vector<std::string> RegisterEnemyLayouts(engine::Runtime& rt) {
  std::vector<std::string> paths;
  for (int i = 0; i < kEnemyLayoutCount; ++i) {
    paths.push_back(EnemyLayoutPath(i));
    rt.resources().Register(paths.back(),
                            [i](engine::Runtime& runtime, engine::SceneObject* parent) -> engine::SceneObject& {
                              return BuildLayout(runtime, parent, i);
                            });
  }
  return paths;
}

}  // namespace content
