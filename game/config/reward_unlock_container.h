#pragma once

#include <optional>
#include <string_view>

#include "game/config/reward_unlock_data.h"

// The unlock table's text: one object with the members of RewardUnlockData.
class RewardUnlockContainer {
 public:
  // The record read from the object (absent members keep their defaults);
  // nothing when the text is not a JSON object.
  [[nodiscard]] static std::optional<RewardUnlockData> JsonDecode(std::string_view json);
};
