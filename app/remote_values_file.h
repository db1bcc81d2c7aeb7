#pragma once

#include <optional>
#include <string>

#include "platform/cloud/config_answer.h"

namespace app {

// A remote-values file as the tools read it: the whole of it, answered by the
// same reader the remote-configuration service uses for a server's answer.
struct RemoteValuesFile {
  enum class Outcome {
    Values,      // `values` holds the file's values
    Unreadable,  // missing, a folder, unreadable or too large: a usage error
    Rejected,    // not JSON or not a JSON object: the game takes nothing from it
  };
  Outcome outcome = Outcome::Unreadable;
  std::string error;  // for Unreadable and Rejected, naming the file
  platform::ConfigValues values;
};

[[nodiscard]] RemoteValuesFile ReadRemoteValuesFile(const std::string& path);

}  // namespace app
