#pragma once

#include <cstdint>
#include <vector>

// A weighted draw over ids: each id owns a run of `weight` consecutive
// values in 0 .. ValueTotal-1, in the order the ids were added, and Choice
// maps a uniform value in that range to the id whose run holds it.
//
//   JPChoice draw;
//   draw.Add(0, 100);                       // 0..99    -> 0
//   draw.Add(1, 200);                       // 100..299 -> 1
//   int id = draw.Choice(random.Below(draw.ValueTotal));
class JPChoice {
 public:
  std::vector<std::int32_t> IDs;
  std::vector<std::int32_t> Values;  // the weights, parallel to IDs
  std::int32_t ValueTotal = 0;

  void Clear();
  // A weight of 0 is ignored. A negative weight, or one that would take the
  // total past the largest 32-bit amount, is refused with an error: either
  // would let Choice map a value to the wrong id.
  void Add(std::int32_t id, std::int32_t value);
  // The id whose run holds `choice`; -1 for a choice below 0 or at or past
  // ValueTotal (and so for any choice while nothing has been added).
  int Choice(std::int32_t choice) const;
};
