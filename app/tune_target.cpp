/*
 * Turns a target file's JSON into a TuneTarget, or into the first reason it cannot. ReadTuneTarget
 * parses the text and hands it to ReadTarget, which checks keys, tolerance and shared bounds
 * before the levels, because each level starts from a copy of the shared bounds. ReadBounds serves
 * both places and looks its fields up in kFields. A check that fails writes its message through
 * Fail and returns false, which travels up to an empty result, so no half-filled target gets out.
 */
#include "app/tune_target.h"

#include <cmath>
#include <set>

#include "app/printf_text.h"
#include "engine/json/outside_json.h"
#include "game/config/level_enemy_table.h"

namespace app {

namespace {

using nlohmann::json;

// The enemies' side has six bomb slots, and the player five health steps.
constexpr int kEnemyBombSlots = 6;
constexpr int kPlayerHealth = 5;
constexpr double kMaxThrowSeconds = 60.0;

// Ties a key of a bounds object to the TuneBounds member it sets and the widest range a file may
// ask for, so ReadBounds needs no code per field.
struct Field {
  const char* name;  // the level table's member
  FieldBounds TuneBounds::*bounds;
  FieldBounds limits;  // what the game can play
};

constexpr Field kFields[] = {
    {"health", &TuneBounds::health, {LevelEnemyTable::kMinHealth, LevelEnemyTable::kMaxHealth}},
    {"amountBombEnemy", &TuneBounds::amountBombEnemy, {0, kEnemyBombSlots}},
    {"dame", &TuneBounds::dame, {0, kPlayerHealth}},
    {"minTimeThrow", &TuneBounds::minTimeThrow, {0, kMaxThrowSeconds}},
    {"maxTimeThrow", &TuneBounds::maxTimeThrow, {0, kMaxThrowSeconds}},
};

// A key of the file, quoted for a message, printable whatever it holds.
std::string Named(const std::string& key) { return engine::json::Dump(json(key.substr(0, 40))); }

// Returns false so a check can report and leave in one statement; why must not be null.
bool Fail(std::string* why, std::string text) {
  *why = std::move(text);
  return false;
}

// Reads {"health": [lo, hi], ...} over `bounds`.
bool ReadBounds(const json& object, const std::string& where, TuneBounds& bounds, std::string* why) {
  if (!object.is_object()) return Fail(why, where + " is not an object of field: [lo, hi]");
  for (auto it = object.begin(); it != object.end(); ++it) {
    const Field* field = nullptr;
    for (const Field& f : kFields) {
      if (it.key() == f.name) field = &f;
    }
    if (!field) {
      std::string names;
      for (const Field& f : kFields) names += std::string(names.empty() ? "" : ", ") + f.name;
      return Fail(why, where + " names " + Named(it.key()) + ", which is not a field the tuner moves (" + names + ")");
    }
    const json& range = it.value();
    const std::string what = where + " " + field->name;
    if (!range.is_array() || range.size() != 2 || !range[0].is_number() || !range[1].is_number()) {
      return Fail(why, what + " is not [lo, hi] with two numbers");
    }
    const double lo = range[0].get<double>(), hi = range[1].get<double>();
    // Negated so that a NaN would fail too. Equal ends pass and pin the field, as [1, 1] does for
    // dame by default.
    if (!(lo <= hi)) return Fail(why, what + PrintfText(" [%g, %g] is upside down", lo, hi));
    // Both limits are inclusive: for dame [0, 5] passes and [0, 6] does not.
    if (lo < field->limits.lo || hi > field->limits.hi) {
      return Fail(why, what + PrintfText(" [%g, %g] leaves %g..%g, what the game plays", lo, hi, field->limits.lo,
                                         field->limits.hi));
    }
    // Only named fields change. With shared health [2, 10], an index that bounds just
    // amountBombEnemy to [1, 2] keeps health at [2, 10].
    bounds.*field->bounds = {lo, hi};
  }
  return true;
}

// Rejects unknown keys so that a misspelt one is reported instead of leaving a default in force
// unnoticed.
bool OnlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& where, std::string* why) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) return Fail(why, where + " holds " + Named(it.key()) + ", which a target file does not");
  }
  return true;
}

bool ReadTarget(const json& root, TuneTarget& target, std::string* why) {
  if (!root.is_object()) return Fail(why, "is not a JSON object");
  if (!OnlyKeys(root, {"levels", "bounds", "tolerance"}, "the file", why)) return false;
  if (const auto it = root.find("tolerance"); it != root.end()) {
    if (!it->is_number() || !(it->get<double>() >= TuneTarget::kMinTolerance) ||
        !(it->get<double>() <= TuneTarget::kMaxTolerance)) {
      return Fail(why, PrintfText("gives a \"tolerance\" that is not a number of points from %g to %g",
                                  TuneTarget::kMinTolerance, TuneTarget::kMaxTolerance));
    }
    target.tolerance = it->get<double>();
  }
  TuneBounds common;
  if (const auto it = root.find("bounds"); it != root.end() && !ReadBounds(*it, "bounds", common, why)) return false;
  const auto levels = root.find("levels");
  if (levels == root.end() || !levels->is_array()) return Fail(why, "has no \"levels\" list");
  std::set<int> seen;
  for (const json& level : *levels) {
    if (!level.is_object()) return Fail(why, "holds a level that is not an object");
    const auto index = level.find("index");
    // Compared as long long before narrowing to int: 4294967296 is refused here rather than being
    // cut down to a valid-looking index. A number such as 3.0 is refused too, as it is not stored
    // as an integer.
    if (index == level.end() || !index->is_number_integer() || index->get<long long>() < 0 ||
        index->get<long long>() >= kLevelsInCycle) {
      return Fail(why, PrintfText("holds a level without an \"index\" from 0 to %d", kLevelsInCycle - 1));
    }
    const int i = index->get<int>();
    const std::string where = "level index " + std::to_string(i);
    if (!seen.insert(i).second) return Fail(why, "gives " + where + " twice");
    if (!OnlyKeys(level, {"index", "winRate", "bounds"}, where, why)) return false;
    const auto rate = level.find("winRate");
    if (rate == level.end() || !rate->is_number()) return Fail(why, "gives " + where + " no \"winRate\"");
    const double percent = rate->get<double>();
    if (!(percent >= 0.0 && percent <= 100.0)) {
      return Fail(why, where + PrintfText(" asks for a win rate of %g%%, outside 0..100", percent));
    }
    TuneTarget::Level& out = target.levels[static_cast<std::size_t>(i)];
    out.winRate = percent;
    out.bounds = common;
    // Laid over the copy of the shared bounds made just above, so the order of the two steps
    // matters.
    if (const auto b = level.find("bounds"); b != level.end() && !ReadBounds(*b, where + " bounds", out.bounds, why)) {
      return false;
    }
  }
  // Duplicates and out-of-range indices were refused above, so this finds the lowest index that
  // has no level.
  for (int i = 0; i < kLevelsInCycle; ++i) {
    if (!seen.count(i)) return Fail(why, "has no target for level index " + std::to_string(i));
  }
  return true;
}

}  // namespace

std::optional<TuneTarget> ReadTuneTarget(std::string_view text, std::string* why) {
  std::string error;
  const json root = engine::json::ParseOutside(text, &error);
  if (root.is_discarded()) {
    *why = "is not JSON (" + error + ")";
    return std::nullopt;
  }
  TuneTarget target;
  if (!ReadTarget(root, target, why)) return std::nullopt;
  return target;
}

}  // namespace app
