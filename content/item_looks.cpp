/*
 * Turns the catalogue's words into colours, patterns, hats and animals, and those into materials.
 * An entry passes through ResolveSkin or ResolvePet, which look up each word separately, and
 * SkinWears and PetWears keep the results in lists built on first use. List order is carried
 * through unchanged, so a position means the same item in the entries and in the wears.
 */
#include "content/item_looks.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace content {

namespace {

using engine::Color;

// One row of a lookup table. The table's length is deduced by Look, so a row can be added without
// changing a count.
template <class Value>
struct Word {
  const char* word;
  Value value;
};

// The colours a catalogue entry may name.
constexpr Word<Color> kColours[] = {
    {"sky", Color::Bytes(86, 156, 214)},       {"ember", Color::Bytes(226, 116, 52)},
    {"moss", Color::Bytes(112, 182, 80)},      {"heather", Color::Bytes(158, 96, 196)},
    {"gold", Color::Bytes(236, 196, 60)},      {"tide", Color::Bytes(60, 190, 184)},
    {"ruby", Color::Bytes(204, 56, 72)},       {"cream", Color::Bytes(246, 236, 208)},
    {"snow", Color::Bytes(248, 248, 252)},     {"charcoal", Color::Bytes(58, 58, 70)},
    {"navy", Color::Bytes(44, 62, 128)},       {"leaf", Color::Bytes(64, 140, 52)},
    {"plum", Color::Bytes(92, 44, 112)},       {"honey", Color::Bytes(200, 156, 104)},
    {"lilac", Color::Bytes(156, 136, 206)},    {"lime", Color::Bytes(126, 204, 84)},
    {"sunflower", Color::Bytes(255, 214, 64)},
};
// Words match exactly, case and spaces included: "top hat" is found, "tophat" is not.
constexpr Word<Pattern> kPatterns[] = {{"plain", Pattern::Plain},     {"belly", Pattern::Belly},
                                       {"stripes", Pattern::Stripes}, {"spots", Pattern::Spots},
                                       {"belt", Pattern::Belt},       {"scarf", Pattern::Scarf}};
constexpr Word<Hat> kHats[] = {{"none", Hat::None},        {"beanie", Hat::Beanie},  {"sprout", Hat::Sprout},
                               {"wizard", Hat::Wizard},    {"top hat", Hat::TopHat}, {"cap", Hat::Cap},
                               {"headband", Hat::Headband}};
constexpr Word<Animal> kAnimals[] = {{"pup", Animal::Pup}, {"owl", Animal::Owl}, {"frog", Animal::Frog}};

// The value a word names; otherwise an error naming the entry, and `fallback`.
template <class Value, std::size_t N>
Value Look(const Word<Value> (&words)[N], const std::string& word, const char* what, const std::string& entry,
           Value fallback) {
  for (const Word<Value>& w : words) {
    if (word == w.word) return w.value;
  }
  // Reached only when no row matched. With the hat "beany", skin 1 would log this and go
  // bareheaded, yet keep its ember body and stripes.
  engine::log::Error(engine::Str("item catalogue: ", entry, " names the unknown ", what, " '", word,
                                 "'; it takes the default look's"));
  return fallback;
}

Color Brighter(const Color& c, float by) {
  return {std::min(1.0f, c.r * by), std::min(1.0f, c.g * by), std::min(1.0f, c.b * by), c.a};
}

// Moves each channel 55% of the way to white, so 0.2 becomes 0.64 and 1 stays 1; no cap is needed.
Color Paler(const Color& c) { return {c.r + (1 - c.r) * 0.55f, c.g + (1 - c.g) * 0.55f, c.b + (1 - c.b) * 0.55f, c.a}; }

}  // namespace

// These repeat the bytes of "sky", "cream" and "honey" instead of looking them up, so a change to
// those rows does not reach the defaults.
const SkinLook kDefaultSkinLook{Color::Bytes(86, 156, 214), Color::Bytes(246, 236, 208), Pattern::Plain, Hat::None};
const PetLook kDefaultPetLook{Animal::Pup, Color::Bytes(200, 156, 104)};

// Inserting an entry in the middle shifts the id of every later skin, and with it the price it is
// paired with. FillCatalogue counts to seven by itself: an eighth entry here would get an icon but
// no catalogue item until that count and its offers grow too.
const std::vector<SkinEntry>& SkinEntries() {
  // Skin 0, the one every player starts with, is the default colours with a
  // pale belly; every other one has a hat of its own and a pattern.
  static const std::vector<SkinEntry> entries = {
      {"skin 0 'Pebble'", "sky", "cream", "belly", "none"},
      {"skin 1 'Ember'", "ember", "charcoal", "stripes", "beanie"},
      {"skin 2 'Moss'", "moss", "leaf", "spots", "sprout"},
      {"skin 3 'Heather'", "heather", "navy", "belt", "wizard"},
      {"skin 4 'Gold'", "gold", "charcoal", "belt", "top hat"},
      {"skin 5 'Tide'", "tide", "snow", "stripes", "cap"},
      {"skin 6 'Ruby'", "ruby", "snow", "scarf", "headband"},
  };
  return entries;
}

const std::vector<PetEntry>& PetEntries() {
  static const std::vector<PetEntry> entries = {
      {"pet 0 'Pup'", "pup", "honey"},
      {"pet 1 'Owl'", "owl", "lilac"},
      {"pet 2 'Frog'", "frog", "lime"},
  };
  return entries;
}

// Body and trim share one colour table and are both reported as "colour", so the quoted word tells
// which of them was wrong.
SkinLook ResolveSkin(const SkinEntry& entry) {
  const SkinLook& d = kDefaultSkinLook;
  return {Look(kColours, entry.colour, "colour", entry.name, d.colour),
          Look(kColours, entry.trim, "colour", entry.name, d.trim),
          Look(kPatterns, entry.pattern, "pattern", entry.name, d.pattern),
          Look(kHats, entry.hat, "hat", entry.name, d.hat)};
}

PetLook ResolvePet(const PetEntry& entry) {
  const PetLook& d = kDefaultPetLook;
  return {Look(kAnimals, entry.animal, "animal", entry.name, d.animal),
          Look(kColours, entry.colour, "colour", entry.name, d.colour)};
}

// The lambda runs on the first call only, so a bad word is logged once here. The list is never
// changed afterwards, which matters because catalogue items keep pointers to the materials inside
// it.
const std::vector<SkinWear>& SkinWears() {
  static const std::vector<SkinWear> wears = [] {
    std::vector<SkinWear> out;
    for (const SkinEntry& entry : SkinEntries()) {
      const SkinLook look = ResolveSkin(entry);
      // The values follow SkinWear's field order: look, menu, fight, trim. The menu and fight
      // materials share a name and differ only in brightness.
      out.push_back({look,
                     {entry.name, look.colour},
                     {entry.name, Brighter(look.colour, 1.1f)},
                     {entry.name + " trim", look.trim}});
    }
    return out;
  }();
  return wears;
}

const std::vector<PetWear>& PetWears() {
  static const std::vector<PetWear> wears = [] {
    std::vector<PetWear> out;
    for (const PetEntry& entry : PetEntries()) {
      const PetLook look = ResolvePet(entry);
      // A pet has one coat for menus and fight alike, and its belly is derived from it: honey's
      // red of 0.784 becomes about 0.903.
      out.push_back({look, {entry.name, look.colour}, {entry.name + " belly", Paler(look.colour)}});
    }
    return out;
  }();
  return wears;
}

}  // namespace content
