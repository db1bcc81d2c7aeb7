/*
 * Turns the decoded level table into the record a level plays with, and lists what is odd about
 * the table. Resolve picks an entry by position, copies it, fills the members it left out from its
 * neighbours, then brings health into range. The table itself is never changed, so each call
 * repairs afresh and reports its corrections again. CheckLength and CheckValues only report.
 */
#include "game/config/level_enemy_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "game/data/level_cycle.h"

namespace {

using engine::json::PlaceOf;

// The label is no part of what a level plays with.
constexpr std::size_t kLabel = PlaceOf(&LevelEnemyData::lv);

std::string Describe(const std::vector<LevelEnemyData>& entries, std::size_t i) {
  return engine::Str(LevelEnemyTable::kTableKey, " ", LevelEnemyTable::EntryName(i, entries[i]));
}

// The nearest entry to `i` that gave the member at `place`, looking one step
// further away each time, the lower position first.
std::optional<std::size_t> Donor(const std::vector<LevelEnemyData>& entries, std::size_t i, std::size_t place) {
  // Distance grows from 1, so with five entries and i = 2 the order is 1, 3, 0, 4. The test d <= i
  // keeps the unsigned i - d from wrapping below zero.
  for (std::size_t d = 1; d < entries.size(); ++d) {
    if (d <= i && !entries[i - d].absent.Has(place)) return i - d;
    if (i + d < entries.size() && !entries[i + d].absent.Has(place)) return i + d;
  }
  return std::nullopt;
}

// Fills the members entry `i` left out into `out`.
void FillAbsentMembers(const std::vector<LevelEnemyData>& entries, std::size_t i, LevelEnemyData& out,
                       const LevelEnemyTable::Corrections& correct) {
  // Donors are looked up in `entries`, not in `out`, so a filled-in value is never passed on as if
  // an entry had given it.
  const LevelEnemyData defaults = LevelEnemyTable::Defaults();
  std::size_t place = 0;
  engine::json::ForEachMember<LevelEnemyData>([&](const auto& member) {
    // Positions count along Members(), the numbering `absent` and PlaceOf go by, so the count must
    // advance before the early return below.
    const std::size_t here = place++;
    if (here == kLabel || !entries[i].absent.Has(here)) return;
    if (const std::optional<std::size_t> donor = Donor(entries, i, here)) {
      out.*member.field = entries[*donor].*member.field;
      correct(engine::Str(Describe(entries, i), " has no '", member.name, "'; using entry ", *donor, "'s"));
    } else {
      out.*member.field = defaults.*member.field;
      correct(engine::Str(Describe(entries, i), " has no '", member.name, "' and no entry has one; using the default"));
    }
  });
  // Clears the label's mark as well, though a label left out stays 0.
  out.absent = {};
}

}  // namespace

std::string LevelEnemyTable::EntryName(std::size_t position, const LevelEnemyData& entry) {
  return engine::Str("entry ", position, " (lv ", entry.lv, ")");
}

std::optional<ConfigProblem> LevelEnemyTable::CheckLength(const std::vector<LevelEnemyData>& entries,
                                                          const std::string& text) {
  // Only a short table is a problem; extra entries pass without a word.
  if (entries.size() >= static_cast<std::size_t>(kLevelsInCycle)) return std::nullopt;
  return ConfigProblem{kTableKey, text,
                       engine::Str("holds ", entries.size(), " levels; the game needs ", kLevelsInCycle),
                       "the last entry for each level index past the end"};
}

// The label stays 0 and nothing is marked absent. Health must stay within kMinHealth..kMaxHealth,
// since Resolve uses it unclamped in place of a non-finite one.
LevelEnemyData LevelEnemyTable::Defaults() {
  LevelEnemyData d;
  d.minTimeThrow = 0.1f;
  d.maxTimeThrow = 3.0f;
  d.health = 3.0f;
  d.dame = 1.0f;
  d.amountBombEnemy = 1;
  return d;
}

LevelEnemyData LevelEnemyTable::Resolve(const std::vector<LevelEnemyData>& entries, int levelIndex,
                                        const Corrections& corrections) {
  // An empty function means the caller gave none, so the lines go to the error log.
  const Corrections correct = corrections ? corrections : [](const std::string& line) { engine::log::Error(line); };
  if (entries.empty()) {
    correct(engine::Str(kTableKey, " has no entries; level index ", levelIndex, " plays with the defaults"));
    return Defaults();
  }
  const std::size_t last = entries.size() - 1;
  // A negative index plays entry 0 with no correction line. With three entries, index 7 is
  // reported and becomes 2.
  std::size_t i = levelIndex < 0 ? 0 : static_cast<std::size_t>(levelIndex);
  if (i > last) {
    correct(engine::Str(kTableKey, " has no entry for level index ", levelIndex, " (it holds ", entries.size(),
                        "); using ", Describe(entries, last)));
    i = last;
  }
  LevelEnemyData out = entries[i];
  // Runs before the health check, so a health borrowed from another entry is held to the range
  // too.
  FillAbsentMembers(entries, i, out, correct);

  const float health = out.health;
  // NaN fails both comparisons, so only the isfinite test catches it. A health of 20 becomes 15
  // and -2 becomes 0, while an infinite one becomes the default 3.
  if (!std::isfinite(health) || health < kMinHealth || health > kMaxHealth) {
    out.health = std::isfinite(health) ? std::clamp(health, float(kMinHealth), float(kMaxHealth)) : Defaults().health;
    correct(engine::Str(Describe(entries, i), ": health ", health, " is outside ", kMinHealth, "..", kMaxHealth,
                        "; using ", out.health));
  }
  return out;
}

void LevelEnemyTable::CheckValues(const std::vector<LevelEnemyData>& entries, const ConfigProblemSink& problems) {
  // Health has a range of its own (Resolve); the label may be anything.
  constexpr std::size_t kHealth = PlaceOf(&LevelEnemyData::health);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::size_t place = 0;
    engine::json::ForEachMember<LevelEnemyData>([&](const auto& member) {
      const std::size_t here = place++;
      const auto value = entries[i].*member.field;
      // Written as !(value < 0) so that NaN is passed over as well as zero and above.
      if (here == kLabel || here == kHealth || !(value < 0)) return;
      problems({kTableKey, engine::Str(value),
                engine::Str(EntryName(i, entries[i]), " '", member.name, "' is negative"), "it as it is"});
    });
  }
}
