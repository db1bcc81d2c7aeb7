/*
 * Turns the JSON text of one language's strings into a checked StringTable, and looks texts up in
 * it. Decode limits the size, drops bad UTF-8, parses, reads the header members into a
 * StringTableFile and then walks the texts. A fault in the header refuses the whole file, while a
 * bad entry is left out and reported through Problems. Localization takes the finished table and
 * erases entries that do not fit its fallback.
 */
#include "engine/text/string_table.h"

#include <tuple>

#include "engine/core/log.h"
#include "engine/input/utf8.h"
#include "engine/json/member_table.h"
#include "engine/json/outside_json.h"
#include "engine/text/locale_name.h"

namespace engine {

namespace {

// Entries left out are named one by one up to this many, then counted.
constexpr int kNamedProblems = 8;

// The file as it is written; the texts are walked on their own, since each
// entry is checked and may be left out without refusing the table.
struct StringTableFile {
  // A member the file lacks keeps its value from here: an empty `language` or name is refused
  // later, while an empty `digitGroup` means numbers without groups.
  std::string language;
  std::string name;
  std::string englishName;
  std::string digitGroup;
  int minimumGroupingDigits = 1;
  static constexpr auto Members() {
    using json::MemberOf;
    return std::make_tuple(MemberOf("language", &StringTableFile::language), MemberOf("name", &StringTableFile::name),
                           MemberOf("englishName", &StringTableFile::englishName),
                           MemberOf("digitGroup", &StringTableFile::digitGroup),
                           MemberOf("minimumGroupingDigits", &StringTableFile::minimumGroupingDigits));
  }
};

bool ValidId(std::string_view id) {
  if (id.empty() || id.size() > StringTable::kMaxIdBytes) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool HasControl(std::string_view text) {
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so UTF-8 letters are fine; without the cast they could be negative
    // and count as below 0x20.
    if ((b < 0x20 && c != '\n') || b == 0x7F) return true;
  }
  return false;
}

// Collects what was left out, so a broken file makes a handful of lines.
class Problems {
 public:
  explicit Problems(std::string_view source) : source_(source) {}
  // Runs when Decode returns: of 11 bad entries, 8 have been named and this line reports 3 more.
  ~Problems() {
    if (count_ > kNamedProblems) {
      log::Warning(Str("strings ", source_, ": ", count_ - kNamedProblems, " more entries left out"));
    }
  }
  Problems(const Problems&) = delete;
  Problems& operator=(const Problems&) = delete;

  void Add(std::string_view id, std::string_view why) {
    if (++count_ <= kNamedProblems) {
      log::Warning(
          Str("strings ", source_, ": '", json::Abbreviate(id, StringTable::kMaxIdBytes), "' left out (", why, ")"));
    }
  }

 private:
  std::string_view source_;
  int count_ = 0;
};

}  // namespace

bool StringTable::Decode(std::string_view json, std::string_view source, StringTable& out) {
  auto refuse = [&](std::string_view why) {
    log::Warning(Str("strings ", source, ": refused (", why, ")"));
    return false;
  };
  // Tested before the text is copied and parsed, so the limit bounds that work too.
  if (json.size() > kMaxFileBytes) return refuse(Str(json.size(), " bytes, more than ", kMaxFileBytes));
  std::size_t dropped = 0;
  const std::string clean = utf8::Sanitized(json, &dropped);
  if (dropped > 0) log::Warning(Str("strings ", source, ": ", dropped, " bytes that are not UTF-8 dropped"));

  std::string error;
  const nlohmann::json root = json::ParseOutside(clean, &error);
  if (root.is_discarded()) return refuse(error);
  if (!root.is_object()) return refuse("not a JSON object");

  StringTableFile file;
  std::string badMember;
  const nlohmann::json* texts = nullptr;
  const bool read = json::ReadMembers(
      root, file, json::NameMatch::kExact,
      [&](auto& field, const std::string& key, const nlohmann::json& value) {
        if (json::ReadExactKind(value, field)) return true;
        badMember = key;
        return false;
      },
      [&](const std::string& key) {
        if (key == "texts") {
          // operator[] on a const json needs an existing key, which holds since this key was just
          // met. The pointer reaches into `root`, which lives until Decode returns.
          texts = &root["texts"];
        } else {
          log::Warning(Str("strings ", source, ": unknown member '", json::Abbreviate(key, kMaxIdBytes), "' ignored"));
        }
      });
  if (!read) return refuse(Str("'", badMember, "' is of the wrong kind"));
  const LocaleName tag = ParseLocaleName(file.language);
  if (tag.kind != LocaleName::Kind::Language) return refuse("no valid 'language' tag");
  if (file.name.empty() || file.name.size() > kMaxNameBytes || HasControl(file.name)) return refuse("no valid 'name'");
  if (file.englishName.empty() || file.englishName.size() > kMaxNameBytes || HasControl(file.englishName)) {
    return refuse("no valid 'englishName'");
  }
  // Counted in bytes, not characters: a narrow no-break space takes 3 in UTF-8.
  if (file.digitGroup.size() > 8 || HasControl(file.digitGroup)) return refuse("'digitGroup' longer than 8 bytes");
  // AppendNumber groups from 3 plus this many digits on, so 1 starts at 1,000 and 4 at 1,000,000.
  if (file.minimumGroupingDigits < 1 || file.minimumGroupingDigits > 4) {
    return refuse("'minimumGroupingDigits' outside 1 to 4");
  }
  if (!texts || !texts->is_object()) return refuse("no 'texts' object");
  if (texts->size() > kMaxTexts) return refuse(Str(texts->size(), " texts, more than ", kMaxTexts));

  StringTable table;
  // Put in one form because Localization compares tags exactly: "PT_br" in the file becomes
  // "pt-BR", the form Match builds.
  table.language_ = tag.region.empty() ? tag.language : tag.language + "-" + tag.region;
  table.name_ = std::move(file.name);
  table.englishName_ = std::move(file.englishName);
  table.digitGroup_ = std::move(file.digitGroup);
  table.minimumGroupingDigits_ = file.minimumGroupingDigits;
  Problems problems(source);
  for (auto it = texts->begin(); it != texts->end(); ++it) {
    const std::string& id = it.key();
    // The order matters: get_ref throws on a value that is not a string, so the kind is tested
    // first. `text` stays in scope for the branches after the one that declares it.
    if (!ValidId(id)) {
      problems.Add(id, "an id is 1 to 64 of a-z, 0-9, '.' and '_'");
    } else if (!it.value().is_string()) {
      problems.Add(id, "not a string");
    } else if (const auto& text = it.value().get_ref<const std::string&>(); text.size() > kMaxTextBytes) {
      problems.Add(id, Str(text.size(), " bytes, more than ", kMaxTextBytes));
    } else if (HasControl(text)) {
      problems.Add(id, "a control character");
    } else {
      table.texts_.emplace(id, text);
    }
  }
  // The first write to `out`: a refused file leaves the caller's table as it was.
  out = std::move(table);
  return true;
}

// The pointer reaches into the table, so do not keep it past an Erase of that id or a replacement
// of the table.
const std::string* StringTable::Find(std::string_view id) const {
  auto it = texts_.find(id);
  return it == texts_.end() ? nullptr : &it->second;
}

void StringTable::Erase(std::string_view id) {
  if (auto it = texts_.find(id); it != texts_.end()) texts_.erase(it);
}

}  // namespace engine
