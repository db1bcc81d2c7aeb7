// String tables: decoding, the checks against English, every text written
// with values and set in boxes of a few sizes; and the same bytes as a locale
// name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/locale_name.h"
#include "engine/text/localization.h"
#include "engine/text/string_table.h"
#include "engine/text/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)engine::ParseLocaleName(text);

  engine::StringTable table;
  // Everything below needs a decoded table, so a refused text ends the run here.
  if (!engine::StringTable::Decode(text, "fuzz", table)) return 0;
  engine::Localization texts;
  engine::StringTable english;
  // English goes in before the fuzzed table, so that one is added to a set that already holds a
  // language to compare with.
  if (engine::StringTable::Decode(
          R"({"language": "en", "name": "English", "englishName": "English", "digitGroup": ",",
              "texts": {"common.level": "Level {0}", "common.amount": "+{0}", "home.play": "PLAY"}})",
          "en", english)) {
    texts.Add(std::move(english));
  }
  // The name is copied out first because the next line moves the table away.
  const std::string language = table.language();
  texts.Add(std::move(table));
  (void)texts.Use(language);

  const engine::ApproximateTextMeasure measure;
  engine::TextLayout layout;
  std::string line;
  for (const auto& [id, caption] : texts.current().texts()) {
    // Three values per text: a negative one long enough for digit grouping, a plain one and zero.
    // `line` is reused, so each text is written over the one before.
    texts.Format(id, {-1234567, 42, 0}, line);
    // The empty box comes first: layout has to cope with no room at all.
    for (const engine::Vec2 box : {engine::Vec2{0, 0}, engine::Vec2{120, 60}, engine::Vec2{800, 300}}) {
      engine::LayOutText(line, box, {48, 24, true, false}, measure, layout);
    }
  }
  // The smallest 64-bit number, which has no positive counterpart in its type. It is written as a
  // subtraction because 9223372036854775808 doesn't fit a long long literal.
  texts.FormatNumber(-9223372036854775807LL - 1, line);
  return 0;
}
