/*
 * Turns the level table's text into a list by letting the JSON reader fill a temporary container
 * through its member table.
 */
#include "game/config/enemy_level_container.h"

#include "remote_config/json_object.h"

std::optional<std::vector<LevelEnemyData>> EnemyLevelContainer::JsonDecode(std::string_view json) {
  const std::optional<json_object::Json> object = json_object::ParseObject(json);
  if (!object) return std::nullopt;
  EnemyLevelContainer container;
  json_object::Read(*object, container);
  return std::move(container.lvEnemyDesign);
}
