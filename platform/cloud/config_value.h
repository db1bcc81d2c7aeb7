#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The service's boolean reading of a text: "true"/"false", "1"/"0", "yes"/"no"
// and "on"/"off", in any letter case; anything else is not a boolean.
[[nodiscard]] std::optional<bool> ReadBoolean(std::string_view text);

// One remote-configuration value as the active set holds it: always text (a
// JSON number, boolean or object arrives as its JSON text). An absent key reads
// as the empty text.
struct ConfigValue {
  std::string text;

  // The service's boolean reading of the text; empty when it is not a boolean.
  [[nodiscard]] std::optional<bool> AsBool() const { return ReadBoolean(text); }
};

}  // namespace platform
