#pragma once

#include <string_view>

#include "platform/settings/deployment_settings.h"

class RemoteConfig;

namespace content {

// The built-in texts of the remote configuration's three tables, in the shapes
// the game decodes; a remote value under the same key replaces them.
std::string_view BuiltInRewardUnlockTable();         // RewardUnockControll
std::string_view BuiltInRewardVideoCurrencyTable();  // RewardVideoCurrencyControll
std::string_view BuiltInLevelEnemyTable();           // LvEnemyDesign

// Gives a configuration being placed in the start scene its built-in table
// texts and the deployment's admin password.
void SetBuiltInRemoteConfig(RemoteConfig& config, const platform::DeploymentSettings& settings);

}  // namespace content
