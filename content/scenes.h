#pragma once

#include "game/services/scene_name.h"

namespace engine {
class Runtime;
}

namespace content {

// The name of the scene the game starts in.
inline constexpr const char* kStartScene = SCENE_NAME::Init;

// Registers every scene and template of the game with the runtime, gives the
// framework beneath the game its hooks into it, and puts in the string tables
// with the language to start in. Once per run, first.
void RegisterContent(engine::Runtime& runtime);

}  // namespace content
