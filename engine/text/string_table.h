#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// One language's captions: a JSON object naming the language and holding its
// texts by id.
//
//   {
//     "language": "de", "name": "Deutsch", "englishName": "German",
//     "digitGroup": ".", "minimumGroupingDigits": 1,
//     "texts": { "home.play": "SPIELEN", "level": "Level {0}" }
//   }
//
// `language` is a tag ("de", "pt-BR"); `name` is what the language calls
// itself (the language list shows it); `englishName` is how devices and
// servers name it ("German"); numbers are grouped by three with `digitGroup`
// once they have more than 3 + `minimumGroupingDigits` - 1 digits. In a text,
// "{0}" and "{1}" stand for the caller's values and "\n" breaks the line.
//
// A table is read from files of the tree but treated as outside input all the
// same: a file past kMaxFileBytes or that is not JSON is refused; bytes that
// are not UTF-8 are dropped; a bad id, a text that is not a string, holds a
// control character or is longer than kMaxTextBytes is left out. Each of these
// is one warning naming the table, and a left-out text falls back to English
// where the table is used (Localization).
namespace engine {

class StringTable {
 public:
  static constexpr std::size_t kMaxFileBytes = 256 * 1024;
  static constexpr std::size_t kMaxTexts = 2048;
  static constexpr std::size_t kMaxIdBytes = 64;
  static constexpr std::size_t kMaxTextBytes = 1024;
  static constexpr std::size_t kMaxNameBytes = 64;

  // Reads `json` into `out`; false (and a warning naming `source`) when the
  // whole table is refused. Never throws.
  [[nodiscard]] static bool Decode(std::string_view json, std::string_view source, StringTable& out);

  const std::string& language() const { return language_; }
  const std::string& name() const { return name_; }
  const std::string& englishName() const { return englishName_; }
  const std::string& digitGroup() const { return digitGroup_; }
  int minimumGroupingDigits() const { return minimumGroupingDigits_; }

  // The text of `id`, or nullptr when the table has none.
  const std::string* Find(std::string_view id) const;
  const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }
  // Leaves the text of `id` out (a check against another table found it wrong).
  void Erase(std::string_view id);

 private:
  std::string language_;
  std::string name_;
  std::string englishName_;
  std::string digitGroup_;
  int minimumGroupingDigits_ = 1;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace engine
