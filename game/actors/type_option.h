#pragma once

#include <cstdint>

// The player's two control schemes, chosen by the remote value OptionMove
// (0: Option1, anything else: Option2).
enum class TypeOption : std::int32_t {
  Option1 = 0,  // aim while standing: holding a bomb stops the walk, the stick turns the aim point
  Option2 = 1,  // aim while walking: the aim point mirrors the character's position
};
