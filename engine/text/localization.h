#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/locale_name.h"
#include "engine/text/string_table.h"

// The captions of every language the game has and the one in use. The first
// table added is the fallback every other is checked against and falls back
// to, text by text: English.
//
//   Localization& texts = runtime.localization();
//   texts.Add(std::move(english));
//   texts.Add(std::move(german));       // warns once per id German lacks
//   texts.Use("de");
//   std::string line;
//   texts.Format("level", {12}, line);     // "Level 12"
//   texts.FormatNumber(1500, line);        // "1.500"
//
// Texts on screen follow a change of language by themselves: engine::Text
// keeps its id and values.
namespace engine {

class Localization {
 public:
  Localization();

  // Adds `table`, checked against the fallback: an id the fallback lacks is
  // left out, and so is a text whose "{N}" places differ from the fallback's
  // (the value would be lost or shown raw); each is one warning, as is each
  // id of the fallback the table lacks (that text stays the fallback's). A
  // second table of the same language replaces the first.
  void Add(StringTable table);

  // Switches to the table of `language` (a tag as the tables name it); false,
  // and no change, when there is none.
  [[nodiscard]] bool Use(std::string_view language);
  // The table closest to `locale`: the same language and region, else the
  // same language (the first added), else nullptr.
  const StringTable* Match(const LocaleName& locale) const;

  // The table in use (the fallback's until Use; a plain English one, with no
  // texts, while none was added).
  const StringTable& current() const;
  const StringTable& fallback() const;
  std::span<const StringTable> tables() const { return tables_; }

  // The text of `id` in the language in use, else the fallback's, else the
  // id itself (warned once per id).
  std::string_view Text(std::string_view id) const;
  // The text of `id` with "{0}", "{1}" ... replaced by `values` written as
  // FormatNumber writes them (a place with no value stays as written); into
  // `out`, whose storage is reused.
  void Format(std::string_view id, std::span<const long long> values, std::string& out) const;
  void Format(std::string_view id, std::initializer_list<long long> values, std::string& out) const {
    Format(id, std::span<const long long>(values.begin(), values.size()), out);
  }
  // `value` in decimal with the digit groups of the language in use
  // ("-1,234,567"), appended to `out`.
  void AppendNumber(long long value, std::string& out) const;
  void FormatNumber(long long value, std::string& out) const {
    out.clear();
    AppendNumber(value, out);
  }
  // A number as FormatNumber writes it in the language in use, read back
  // (what a player, or the autoplay bot, reads off the screen); nullopt for
  // anything else.
  std::optional<long long> ReadNumber(std::string_view text) const;

 private:
  const StringTable* Find(std::string_view language) const;

  StringTable plainEnglish_;
  std::vector<StringTable> tables_;
  std::size_t current_ = 0;
  mutable std::set<std::string, std::less<>> unknownIds_;
};

// The placeholders "{0}" to "{9}" a text holds, as bits (bit N for "{N}").
unsigned PlaceholdersOf(std::string_view text);

}  // namespace engine
