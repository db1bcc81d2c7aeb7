/*
 * Converts the level table between text and entries. Decoding walks the list element by element,
 * so a bad element or member is reported by itself and the rest is kept. Encoding wraps the
 * entries in a container and writes it through its member table.
 */
#include "game/config/enemy_level_container.h"

#include <string>
#include <tuple>

#include "engine/core/log.h"
#include "engine/json/outside_json.h"
#include "game/config/level_enemy_table.h"
#include "remote_config/json_object.h"
#include "remote_config/member_problem.h"

std::optional<std::vector<LevelEnemyData>> EnemyLevelContainer::JsonDecode(std::string_view json,
                                                                           const ConfigProblemSink& problems) {
  const std::optional<json_object::Json> object = json_object::ParseObject(json);
  if (!object) return std::nullopt;
  // With no sink given, a function that does nothing stands in, so the code below can report
  // without checking.
  const ConfigProblemSink report = problems ? problems : [](const ConfigProblem&) {};
  // The list's name, as the container's member table gives it.
  const char* const listName = std::get<0>(Members()).name;
  std::vector<LevelEnemyData> entries;
  const auto list = object->find(listName);
  // An empty list, unlike nullopt, tells the caller that the text was a JSON object.
  if (list == object->end() || !list->is_array()) return entries;

  // Used just for reports, to name the value an unreadable member falls back to.
  const LevelEnemyData defaults;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json_object::Json& element = (*list)[i];
    LevelEnemyData entry;
    const bool isObject = json_object::ReadNoting(
        element, entry,
        [&](std::size_t place, const auto& member, json_object::Given given, const json_object::Json* value) {
          // A left-out member is the level table's to fill, and it says so
          // when a level plays the entry.
          if (given == json_object::Given::kAbsent) entry.absent.Add(place);
          if (given == json_object::Given::kUnreadable) {
            // The entry is named by the position it is about to take, not by `i`: if element 0 was
            // skipped, element 1 is reported at position 0.
            report(MemberProblem(LevelEnemyTable::kTableKey, LevelEnemyTable::EntryName(entries.size(), entry), member,
                                 given, value, defaults.*member.field));
          }
        });
    if (!isObject) {
      // Here `i` is the place in the text, since a skipped element gets no position among the
      // entries.
      report({LevelEnemyTable::kTableKey, engine::json::Dump(element), engine::Str("element ", i, " is not an object"),
              "the table without it"});
      continue;
    }
    entries.push_back(entry);
  }
  return entries;
}

std::string EnemyLevelContainer::JsonEncode(const std::vector<LevelEnemyData>& entries) {
  EnemyLevelContainer container;
  container.lvEnemyDesign = entries;
  return engine::json::Dump(json_object::Write(container));
}
