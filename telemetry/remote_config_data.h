#pragma once

#include <nlohmann/json.hpp>
#include <tuple>

#include "telemetry/dictionary_utils.h"

namespace OSNet {

// Configuration the log server pushes with "sc_remote_config".
struct RemoteConfigData {
  float coinUpdateLevelBase = 0.0f;

  static constexpr auto Members() {
    return std::make_tuple(engine::json::MemberOf("coinUpdateLevelBase", &RemoteConfigData::coinUpdateLevelBase));
  }
};

// The server-sent configuration, cached and stored as JSON text under
// "tarvo_sc_remote_config".
class RemoteConfigManager {
 public:
  static constexpr const char* kKey = "tarvo_sc_remote_config";

  // With nothing cached: the stored record if the key exists (a stored text
  // that does not decode is logged and replaced by a default), otherwise a
  // default record, which is stored.
  static const RemoteConfigData& Config();
  static void SetConfig(const RemoteConfigData& config);
};

}  // namespace OSNet
