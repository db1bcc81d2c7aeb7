#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace app {

// A count and what it counts, for the lines the tools print: "1 problem",
// "3 problems". Only nouns that take an "s".
inline std::string Counted(long long n, std::string_view thing) {
  return engine::Str(n, " ", thing, n == 1 ? "" : "s");
}

}  // namespace app
