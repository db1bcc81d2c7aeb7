#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"

// How the catalogue's skins and pets look, written as words the way a
// designer names them ("ember", "stripes", "beanie"; "owl", "heather"), and
// the looks those words make. A word the game does not know is an error that
// names the entry and the word, and that part of the look falls back to the
// default's, so a typo shows as a plain figure, never as nothing.
namespace content {

enum class Pattern { Plain, Belly, Stripes, Spots, Belt, Scarf };
enum class Hat { None, Beanie, Sprout, Wizard, TopHat, Cap, Headband };
enum class Animal { Pup, Owl, Frog };

struct SkinEntry {
  std::string name;
  std::string colour;  // the body's
  std::string trim;    // the pattern's and the hat's
  std::string pattern;
  std::string hat;
};

struct PetEntry {
  std::string name;
  std::string animal;
  std::string colour;
};

struct SkinLook {
  engine::Color colour;
  engine::Color trim;
  Pattern pattern = Pattern::Plain;
  Hat hat = Hat::None;
  bool operator==(const SkinLook&) const = default;
};

struct PetLook {
  Animal animal = Animal::Pup;
  engine::Color colour;
  bool operator==(const PetLook&) const = default;
};

// What an entry's unknown words fall back to.
extern const SkinLook kDefaultSkinLook;
extern const PetLook kDefaultPetLook;

// The game's skins and pets, in catalogue order (id = position).
const std::vector<SkinEntry>& SkinEntries();
const std::vector<PetEntry>& PetEntries();

// The look an entry names; each unknown word is logged as an error and
// replaced by the default's.
SkinLook ResolveSkin(const SkinEntry& entry);
PetLook ResolvePet(const PetEntry& entry);

// The catalogue's looks, resolved once per run, with the materials they are
// drawn with (which live as long as the run).
struct SkinWear {
  SkinLook look;
  engine::Material menu;   // the body outside the fight (home, shop, popups)
  engine::Material fight;  // a little brighter, in the arena's light
  engine::Material trim;
};
struct PetWear {
  PetLook look;
  engine::Material coat;
  engine::Material belly;  // a paler coat
};
const std::vector<SkinWear>& SkinWears();
const std::vector<PetWear>& PetWears();

}  // namespace content
