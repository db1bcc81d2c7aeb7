#pragma once

#include <array>
#include <vector>

#include "engine/render/material.h"

namespace content {

// Every material of the game, made once per run and shared by pointer. Each
// has its own colour so that skins, bomb kinds and arena cycles read apart.
struct GameMaterials {
  // Outside the fight and in it, per skin id.
  std::vector<engine::Material> skinMenu;
  std::vector<engine::Material> skinFight;
  std::vector<engine::Material> pets;
  // Arena backgrounds by `CurrentBG`, floors by `CurrentFLoor`.
  std::array<engine::Material, 4> backgrounds;
  std::array<engine::Material, 1> floors;
  // Bomb kinds: normal, ice, fire, slow.
  std::array<engine::Material, 4> bombs;
  engine::Material enemy;
  engine::Material miniBoss;
  engine::Material boss;
  engine::Material slingshot;
  engine::Material border;
  engine::Material skillGround;
  engine::Material skillEffect;
  // Characters' heads and eyes, the same whatever the skin.
  engine::Material head;
  engine::Material eye;
  // The lit fuse of a held or flying bomb.
  engine::Material fuseGlow;
  // A struck character, for a blink.
  engine::Material hitFlash;
  // Where an aiming curve meets the ground: the player's, the enemies'.
  std::array<engine::Material, 2> landingMarks;
};

const GameMaterials& Materials();

}  // namespace content
