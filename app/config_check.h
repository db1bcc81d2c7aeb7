#pragma once

#include <vector>

#include "platform/cloud/config_answer.h"
#include "remote_config/config_problem.h"

namespace app {

// Loads a set of remote values the way the game does at start-up (the same
// service, fetch, key walk, conversions and table decoding, over the built-in
// configuration) and lists every value the game would not take as it came:
//   - a key whose value does not convert to its field's kind;
//   - a table text that does not decode, or does not fit: fewer than ten
//     level entries, no currency-video entry, an unlock record missing a
//     member, a member of the wrong kind, a health outside 0..15, a negative
//     reward, throw time, damage or bomb count, a repeated video key;
//   - a key the game does not know, or one the load rebuilds from a table
//     text (so its value has no lasting effect).
// Each problem says what the game uses instead. Runs a runtime of its own on
// the calling thread.
//
//   for (const ConfigProblem& p : CheckRemoteValues(values)) std::puts(p.problem.c_str());
std::vector<ConfigProblem> CheckRemoteValues(const platform::ConfigValues& values);

}  // namespace app
