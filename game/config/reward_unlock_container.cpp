/*
 * Parses the unlock table's text and reads its members into a fresh record, handing back nothing
 * if either step fails.
 */
#include "game/config/reward_unlock_container.h"

#include "remote_config/json_object.h"

std::optional<RewardUnlockData> RewardUnlockContainer::JsonDecode(std::string_view json) {
  const std::optional<json_object::Json> object = json_object::ParseObject(json);
  if (!object) return std::nullopt;
  RewardUnlockData data;
  if (!json_object::Read(*object, data)) return std::nullopt;
  return data;
}
