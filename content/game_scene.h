#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The scene "Game": the level's manager with the arena, the twelve bomb
// slots, the player, the camera rig and the enemy layouts it builds from; the
// HUD, top bar and popup container; and the coin button.
void BuildGameScene(engine::Runtime& runtime);

}  // namespace content
