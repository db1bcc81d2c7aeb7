#pragma once

#include <string>
#include <vector>

namespace engine {
class Runtime;
}

// The ten enemy layouts, one per level index, as templates: a layout's direct
// children are its enemies. Ordinary levels have one to three enemies; index
// 5 is a mini boss, index 9 the boss with its skill areas.
namespace content {

inline constexpr int kEnemyLayoutCount = 10;

// Registers the layouts (again, harmlessly, on every call) and returns their
// resource paths by level index.
std::vector<std::string> RegisterEnemyLayouts(engine::Runtime& runtime);

// The path of layout `levelIndex` ("EnemyLevels/Level<i>").
std::string EnemyLayoutPath(int levelIndex);

}  // namespace content
