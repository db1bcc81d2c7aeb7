#pragma once

// The two scene changes the screens ask for, each with the action its scene
// needs once it is there. Both go through the loading panel, which refuses a
// change while another runs.
namespace scene_changes {

// To "Home", where the home panel sets up its music.
void GotoHome();
// To "Game", where the new level's session prepares the level.
void GotoGame();
// The start-up's own way out of the start scene: to "Home", unless a change
// is already on its way (one the run asked for, --scene), which then takes
// the place of this one.
void LeaveStartScene();

}  // namespace scene_changes
