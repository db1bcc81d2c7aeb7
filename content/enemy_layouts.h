#pragma once

#include <string>
#include <vector>

namespace engine {
class Runtime;
}

// The enemy layouts, one per level index of the cycle, as templates: a
// layout's direct children are its enemies. Ordinary levels have one to three
// enemies; the mini boss's level has the mini boss, the boss's level the boss
// with its skill areas.
namespace content {

// Registers the layouts (again, harmlessly, on every call) and returns their
// resource paths by level index.
std::vector<std::string> RegisterEnemyLayouts(engine::Runtime& runtime);

// The path of layout `levelIndex` ("EnemyLevels/Level<i>").
std::string EnemyLayoutPath(int levelIndex);

}  // namespace content
