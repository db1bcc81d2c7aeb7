// The catalogue's skins and pets are written as words; each word the game
// does not know is an error naming the entry and the word, and only that part
// of the look falls back to the default's.
#include "content/item_looks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace {

using content::kDefaultPetLook;
using content::kDefaultSkinLook;

TEST(ItemLooks, TheGamesOwnEntriesAreAllKnownAndEachSkinHasAPatternOrHatOfItsOwn) {
  engine::CaptureSink log;
  std::set<std::pair<content::Pattern, content::Hat>> outfits;
  for (const content::SkinEntry& entry : content::SkinEntries()) {
    const content::SkinLook look = content::ResolveSkin(entry);
    // More than a colour: no two skins share a pattern and a hat.
    EXPECT_TRUE(outfits.insert({look.pattern, look.hat}).second) << entry.name;
  }
  std::set<content::Animal> animals;
  for (const content::PetEntry& entry : content::PetEntries()) {
    EXPECT_TRUE(animals.insert(content::ResolvePet(entry).animal).second) << entry.name;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

TEST(ItemLooks, AnUnknownWordIsAnErrorNamingTheEntryAndThatPartTakesTheDefault) {
  struct Case {
    content::SkinEntry entry;
    const char* word;
  };
  const Case cases[] = {
      {{"skin 9 'Typo'", "embr", "charcoal", "stripes", "beanie"}, "embr"},
      {{"skin 9 'Typo'", "ember", "chalk", "stripes", "beanie"}, "chalk"},
      {{"skin 9 'Typo'", "ember", "charcoal", "plaid", "beanie"}, "plaid"},
      {{"skin 9 'Typo'", "ember", "charcoal", "stripes", "crown"}, "crown"},
      {{"skin 9 'Typo'", "", "charcoal", "stripes", "beanie"}, "''"},
  };
  const content::SkinLook good = content::ResolveSkin({"skin 1", "ember", "charcoal", "stripes", "beanie"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    engine::CaptureSink log;
    const content::SkinLook look = content::ResolveSkin(c.entry);
    ASSERT_EQ(log.Count(engine::LogLevel::Error, "skin 9 'Typo'"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, c.word), 1);
    // The one wrong part is the default's; the rest is as written.
    const int wrong = (look.colour != good.colour) + (look.trim != good.trim) + (look.pattern != good.pattern) +
                      (look.hat != good.hat);
    EXPECT_EQ(wrong, 1);
    EXPECT_TRUE(look.colour == good.colour || look.colour == kDefaultSkinLook.colour);
    EXPECT_TRUE(look.pattern == good.pattern || look.pattern == kDefaultSkinLook.pattern);
    EXPECT_TRUE(look.hat == good.hat || look.hat == kDefaultSkinLook.hat);
  }

  engine::CaptureSink log;
  const content::PetLook pet = content::ResolvePet({"pet 7 'Nessie'", "plesiosaur", "moss"});
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "pet 7 'Nessie'"), 1);
  EXPECT_EQ(pet.animal, kDefaultPetLook.animal);
  EXPECT_NE(pet.colour, kDefaultPetLook.colour);
}

}  // namespace
