#pragma once

// The two scene changes the screens ask for, each with the action its scene
// needs once it is there. Both go through the loading panel, which refuses a
// change while another runs.
namespace scene_changes {

// To "Home", where the home panel sets up its music.
void GotoHome();
// To "Game", where the new level's session prepares the level.
void GotoGame();

}  // namespace scene_changes
