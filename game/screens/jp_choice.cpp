/*
 * Weighted pick by subtraction: Add stores a weight and grows the total, and Choice walks the
 * weights in order, taking each off the draw.
 */
#include "game/screens/jp_choice.h"

#include <limits>

#include "engine/core/log.h"

void JPChoice::Clear() {
  IDs.clear();
  Values.clear();
  ValueTotal = 0;
}

void JPChoice::Add(std::int32_t id, std::int32_t value) {
  if (value == 0) return;
  // Compared by subtraction, because value + ValueTotal could itself overflow.
  if (value < 0 || value > std::numeric_limits<std::int32_t>::max() - ValueTotal) {
    engine::log::Error(engine::Str("JPChoice: weight ", value, " of id ", id, " refused (",
                                   value < 0 ? "negative" : "the total would overflow", ")"));
    return;
  }
  IDs.push_back(id);
  Values.push_back(value);
  ValueTotal += value;
}

int JPChoice::Choice(std::int32_t choice) const {
  if (choice < 0 || choice >= ValueTotal) return -1;
  // With weights 100 and 200, a choice of 150 becomes 50, and 50 < 200 picks the second id.
  for (std::size_t i = 0; i < IDs.size(); ++i) {
    if (choice < Values[i]) return IDs[i];
    choice -= Values[i];
  }
  return -1;
}
