/*
 * Turns the decoded level table and its JSON text into one playable entry for a level index.
 * Resolve picks the entry, then uses the text to see which fields were really written, because a
 * decoded value alone cannot tell a zero from a gap. Gaps are filled from neighbouring entries,
 * and health is checked last so that a borrowed value is checked too. Repairs go into a copy, so
 * the caller's table stays as it was.
 */
#include "game/session/level_enemy_table.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/json/outside_json.h"

namespace {

constexpr const char* kTableKey = "LvEnemyDesign";

// Each row sets exactly one of the two member pointers and leaves the other null; CopyField relies
// on that to know the field's type.
struct Field {
  const char* name;
  float LevelEnemyData::*floatMember;
  int LevelEnemyData::*intMember;
};

// The fields a level build and its enemies read.
constexpr std::array<Field, 5> kFields = {{
    {"minTimeThrow", &LevelEnemyData::minTimeThrow, nullptr},
    {"maxTimeThrow", &LevelEnemyData::maxTimeThrow, nullptr},
    {"health", &LevelEnemyData::health, nullptr},
    {"dame", &LevelEnemyData::dame, nullptr},
    {"amountBombEnemy", nullptr, &LevelEnemyData::amountBombEnemy},
}};

// The casts to unsigned char are needed because std::tolower is undefined for negative char
// values, which non-ASCII bytes can be.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Member lookup as the table's decoder does it: names match whatever their case.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) {
  // An entry that is not an object has no members, so every field of it counts as absent.
  if (!object.is_object()) return nullptr;
  for (auto it = object.begin(); it != object.end(); ++it) {
    // The pointer refers into `object` and lasts only as long as it does. A key that is present
    // with a null value still counts as found.
    if (SameName(it.key(), name)) return &it.value();
  }
  return nullptr;
}

// The entries of the table's text, when it parses and matches the decoded
// table entry for entry.
std::optional<nlohmann::json> EntriesOfText(std::string_view text, std::size_t expected) {
  nlohmann::json root = engine::json::ParseOutside(text);
  if (root.is_discarded()) return std::nullopt;
  const nlohmann::json* list = Member(root, "lvEnemyDesign");
  // Entries are paired with their text by index alone, so a differing count would blame the wrong
  // entry; in that case no field is filled.
  if (!list || !list->is_array() || list->size() != expected) return std::nullopt;
  // Returned as a copy, since `list` points into `root`, which ends with this function.
  return *list;
}

std::string Describe(const std::vector<LevelEnemyData>& entries, std::size_t i) {
  return engine::Str(kTableKey, " entry ", i, " (lv ", entries[i].lv, ")");
}

void CopyField(const Field& field, const LevelEnemyData& from, LevelEnemyData& to) {
  if (field.floatMember) to.*field.floatMember = from.*field.floatMember;
  if (field.intMember) to.*field.intMember = from.*field.intMember;
}

// Fills fields absent from entry `i`'s text from the nearest entry that has
// them, looking one step further away each time, lower index first.
void FillAbsentFields(const std::vector<LevelEnemyData>& entries, const nlohmann::json& texts, std::size_t i,
                      LevelEnemyData& out, const LevelEnemyTable::Corrections& correct) {
  const LevelEnemyData defaults = LevelEnemyTable::Defaults();
  for (const Field& field : kFields) {
    if (Member(texts[i], field.name)) continue;
    std::optional<std::size_t> donor;
    // With i = 2 the order tried is 1, 3, 0, 4, so on a tie the lower index wins.
    for (std::size_t d = 1; !donor && d < entries.size(); ++d) {
      if (d <= i && Member(texts[i - d], field.name)) donor = i - d;
      if (!donor && i + d < entries.size() && Member(texts[i + d], field.name)) donor = i + d;
    }
    if (donor) {
      // Copies the donor's decoded value; the texts only decide which entry has the field.
      CopyField(field, entries[*donor], out);
      correct(engine::Str(Describe(entries, i), " has no '", field.name, "'; using entry ", *donor, "'s"));
    } else {
      CopyField(field, defaults, out);
      correct(engine::Str(Describe(entries, i), " has no '", field.name, "' and no entry has one; using the default"));
    }
  }
}

}  // namespace

LevelEnemyData LevelEnemyTable::Defaults() {
  LevelEnemyData d;
  d.minTimeThrow = 0.1f;
  d.maxTimeThrow = 3.0f;
  d.health = 3.0f;
  d.dame = 1.0f;
  d.amountBombEnemy = 1;
  return d;
}

LevelEnemyData LevelEnemyTable::Resolve(const std::vector<LevelEnemyData>& entries, std::string_view text,
                                        int levelIndex, const Corrections& corrections) {
  // Calling an empty std::function throws, so a missing callback is replaced by the error log.
  const Corrections correct = corrections ? corrections : [](const std::string& line) { engine::log::Error(line); };
  if (entries.empty()) {
    correct(engine::Str(kTableKey, " has no entries; level index ", levelIndex, " plays with the defaults"));
    return Defaults();
  }
  const std::size_t last = entries.size() - 1;
  // A negative index plays entry 0 and reports no correction.
  std::size_t i = levelIndex < 0 ? 0 : static_cast<std::size_t>(levelIndex);
  if (i > last) {
    correct(engine::Str(kTableKey, " has no entry for level index ", levelIndex, " (it holds ", entries.size(),
                        "); using ", Describe(entries, last)));
    // With ten entries, index 12 plays entry 9, and later messages name entry 9 as well.
    i = last;
  }
  LevelEnemyData out = entries[i];
  if (const auto texts = EntriesOfText(text, entries.size())) FillAbsentFields(entries, *texts, i, out, correct);

  const float health = out.health;
  if (!std::isfinite(health) || health < kMinHealth || health > kMaxHealth) {
    // Health 20 becomes 15 and -2 becomes 0. NaN and infinity have no sensible nearest bound, so
    // they take the default of 3.
    out.health = std::isfinite(health) ? std::clamp(health, float(kMinHealth), float(kMaxHealth)) : Defaults().health;
    correct(engine::Str(Describe(entries, i), ": health ", health, " is outside ", kMinHealth, "..", kMaxHealth,
                        "; using ", out.health));
  }
  return out;
}
