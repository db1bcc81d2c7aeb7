/*
 * Decodes each built-in language file into a table of its own and moves it into the localization,
 * skipping refused files.
 */
#include "content/string_tables.h"

#include <utility>

#include "engine/text/localization.h"
#include "engine/text/string_table.h"

namespace content {

void InstallStringTables(engine::Localization& texts) {
  for (const StringFile& file : StringFiles()) {
    engine::StringTable table;
    if (engine::StringTable::Decode(file.json, file.name, table)) texts.Add(std::move(table));
  }
}

}  // namespace content
