#pragma once

#include <array>

#include "engine/render/material.h"

namespace content {

// Every material of the game but the catalogue's (see item_looks.h), made
// once per run and shared by pointer. Each has its own colour so that bomb
// kinds, fighters and arena cycles read apart.
struct GameMaterials {
  // Arena backgrounds by `CurrentBG`, floors by `CurrentFLoor`.
  std::array<engine::Material, 4> backgrounds;
  std::array<engine::Material, 1> floors;
  // Bomb kinds: normal, ice, fire, slow.
  std::array<engine::Material, 4> bombs;
  engine::Material slingshot;
  engine::Material slingBand;
  engine::Material border;
  engine::Material skillGround;
  engine::Material skillEffect;
  // The fighters' faces and what they wear whatever the skin.
  engine::Material face;  // the player's face and hands
  engine::Material cheek;
  engine::Material eye;
  engine::Material eyeShine;
  engine::Material mouth;
  engine::Material trousers;
  engine::Material shoes;
  // The enemies: goblins in tunics; the mini boss a horned brute in red; the
  // boss a crowned sorcerer in a purple robe and a crimson cape.
  engine::Material enemy;
  engine::Material enemySkin;
  engine::Material miniBoss;
  engine::Material miniBossSkin;
  engine::Material horn;
  engine::Material iron;
  engine::Material boss;
  engine::Material bossSkin;
  engine::Material beard;
  engine::Material crown;
  engine::Material gem;
  engine::Material cape;
  engine::Material orb;
  // Pets' eyes, noses and beaks, whatever their coat.
  engine::Material petNose;
  engine::Material beak;
  // Arena dressing.
  engine::Material grass;
  engine::Material grassDark;
  engine::Material rock;
  engine::Material rockLight;
  engine::Material fence;
  // The lit fuse of a held or flying bomb.
  engine::Material fuseGlow;
  // A struck character, for a blink.
  engine::Material hitFlash;
  engine::Material hitTint;  // the calmer mode's hit
  // Where an aiming curve meets the ground: the player's, the enemies'.
  std::array<engine::Material, 2> landingMarks;
};

const GameMaterials& Materials();

}  // namespace content
