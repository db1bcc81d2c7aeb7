#pragma once

#include <functional>

#include "platform/cloud/config_answer.h"
#include "remote_config/config_problem.h"

class RemoteConfig;

namespace app {

// Loads `values` the way the game's start-up does (the same service, fetch,
// key walk, conversions and table decoding, over the built-in configuration),
// in a runtime of its own on the calling thread, and lets `use` read the
// loaded configuration. `problems`, when given, hears every field the key
// walk left unchanged. False, without calling `use`, when the load did not
// end.
//
//   int bonus = 0;
//   WithLoadedConfig(values, [&](RemoteConfig& c) { bonus = c.rewardUnlockData.currencyBonusWinGame; });
[[nodiscard]] bool WithLoadedConfig(const platform::ConfigValues& values, const std::function<void(RemoteConfig&)>& use,
                                    const std::function<void(const ConfigProblem&)>& problems = {});

}  // namespace app
