/*
 * Picks texts by id and writes numbers for the language in use. Add checks each further language
 * against the first table and stores it, Use points `current_` at a table by its tag, and Text
 * looks there, then in the first table, then gives back the id. Format builds on Text and
 * AppendNumber, and ReadNumber checks its result by writing it again. Tables are replaced in place
 * and not removed, so `current_` stays a valid index.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"

namespace engine {

namespace {

// Which "{N}" starts at text[i], or -1.
int PlaceholderAt(std::string_view text, std::size_t i) {
  if (i + 2 >= text.size() || text[i] != '{' || text[i + 2] != '}') return -1;
  const char digit = text[i + 1];
  return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

}  // namespace

unsigned PlaceholdersOf(std::string_view text) {
  unsigned bits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bits ignore order and repeats, so "{1} {0} {1}" and "{0} {1}" both give 3 and count as equal
    // in Add.
    if (const int n = PlaceholderAt(text, i); n >= 0) bits |= 1u << n;
  }
  return bits;
}

// Gives current() and fallback() a table before the first Add, so FormatNumber(1234) already
// writes "1,234".
Localization::Localization() {
  [[maybe_unused]] const bool decoded = StringTable::Decode(
      R"({"language": "en", "name": "English", "englishName": "English", "digitGroup": ",", "texts": {}})", "built-in",
      plainEnglish_);
}

const StringTable& Localization::current() const { return tables_.empty() ? plainEnglish_ : tables_[current_]; }
const StringTable& Localization::fallback() const { return tables_.empty() ? plainEnglish_ : tables_.front(); }

const StringTable* Localization::Find(std::string_view language) const {
  for (const StringTable& t : tables_) {
    if (t.language() == language) return &t;
  }
  return nullptr;
}

void Localization::Add(StringTable table) {
  if (!tables_.empty() && table.language() != tables_.front().language()) {
    const StringTable& base = tables_.front();
    const std::string& language = table.language();
    // Ids are collected here and erased after the loop, since erasing from the container being
    // walked would break the iteration.
    std::vector<std::string> wrong;
    for (const auto& [id, text] : table.texts()) {
      const std::string* reference = base.Find(id);
      if (!reference) {
        log::Warning(Str("strings ", language, ": '", id, "' is not an id of ", base.language(), "; left out"));
        wrong.push_back(id);
      } else if (PlaceholdersOf(text) != PlaceholdersOf(*reference)) {
        log::Warning(Str("strings ", language, ": '", id, "' does not hold the values the ", base.language(),
                         " text does; the ", base.language(), " text is shown"));
        wrong.push_back(id);
      }
    }
    for (const std::string& id : wrong) table.Erase(id);
    for (const auto& [id, text] : base.texts()) {
      // A text left out above has had its warning.
      if (!table.Find(id) && std::find(wrong.begin(), wrong.end(), id) == wrong.end()) {
        log::Warning(Str("strings ", language, ": no text for '", id, "'; the ", base.language(), " text is shown"));
      }
    }
  }
  // Replacing in place keeps the table's position: the first stays the fallback, and `current_`
  // still means the same language.
  for (StringTable& t : tables_) {
    if (t.language() == table.language()) {
      t = std::move(table);
      return;
    }
  }
  tables_.push_back(std::move(table));
}

bool Localization::Use(std::string_view language) {
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (tables_[i].language() == language) {
      current_ = i;
      return true;
    }
  }
  return false;
}

const StringTable* Localization::Match(const LocaleName& locale) const {
  if (locale.kind != LocaleName::Kind::Language) return nullptr;
  if (!locale.region.empty()) {
    if (const StringTable* exact = Find(locale.language + "-" + locale.region)) return exact;
  }
  for (const StringTable& t : tables_) {
    const std::string& tag = t.language();
    // The tag must end or go on with '-' after the language, so "fi" does not take "fil". With no
    // "pt-BR" table, pt_BR takes whichever of "pt" and "pt-PT" was added first.
    if (tag.starts_with(locale.language) &&
        (tag.size() == locale.language.size() || tag[locale.language.size()] == '-')) {
      return &t;
    }
  }
  return nullptr;
}

// The view points into a table or at the caller's `id`, so it must not outlive either.
std::string_view Localization::Text(std::string_view id) const {
  if (const std::string* text = current().Find(id)) return *text;
  if (const std::string* text = fallback().Find(id)) return *text;
  if (unknownIds_.insert(std::string(id)).second) {
    log::Warning(Str("strings: no text has the id '", id, "'; the id is shown"));
  }
  return id;
}

// `id` must not view `out`: for an unknown id the text is the id itself, which clear() would wipe.
void Localization::Format(std::string_view id, std::span<const long long> values, std::string& out) const {
  const std::string_view text = Text(id);
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int n = PlaceholderAt(text, i);
    if (n >= 0 && static_cast<std::size_t>(n) < values.size()) {
      AppendNumber(values[static_cast<std::size_t>(n)], out);
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
}

void Localization::AppendNumber(long long value, std::string& out) const {
  // Digits last to first; the magnitude as unsigned, so the lowest value has one.
  char digits[24];
  int count = 0;
  unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  const StringTable& t = current();
  // With a minimum of 1, four digits are enough and 1500 is grouped; with 2 it stays "1500" and
  // grouping starts at 10000.
  const bool grouped = !t.digitGroup().empty() && count >= 3 + t.minimumGroupingDigits();
  if (value < 0) out.push_back('-');
  for (int i = count - 1; i >= 0; --i) {
    out.push_back(digits[i]);
    // `i` is the number of digits still to come: 1234567 gets a separator at i = 6 and i = 3.
    if (grouped && i > 0 && i % 3 == 0) out.append(t.digitGroup());
  }
}

std::optional<long long> Localization::ReadNumber(std::string_view text) const {
  const std::string& group = current().digitGroup();
  std::string digits;
  for (std::size_t i = 0; i < text.size();) {
    if (!group.empty() && i > 0 && text.substr(i).starts_with(group)) {
      i += group.size();
      continue;
    }
    digits.push_back(text[i++]);
  }
  long long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  // Only as FormatNumber writes it: the groups in their places, no sign but '-'.
  std::string written;
  // Writing the value again rejects what the loose reading let through: with ',' as the group,
  // "1,50" reads as 150 and is written "150", so it gives nullopt, as does "007".
  AppendNumber(value, written);
  if (written != text) return std::nullopt;
  return value;
}

}  // namespace engine
