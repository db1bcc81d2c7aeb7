/*
 * Guards the JSON parser with a linear scan of the nesting depth, and shortens text for logging.
 * Both public parse functions share one template, so they apply the same limit and report errors
 * alike.
 */
#include "engine/json/outside_json.h"

#include "engine/core/log.h"

namespace engine::json {

std::size_t NestingDepth(std::string_view text) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // In "a\"[" the escaped quote is skipped, so the bracket still counts as string content. A
        // backslash at the very end just ends the loop.
        ++i;  // the escaped character is never a quote that ends the string
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > deepest) deepest = depth;
        break;
      case ']':
      case '}':
        // A stray closing bracket must not take the unsigned depth below zero, where it would wrap
        // to a huge value.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return deepest;
}

namespace {

template <class BasicJson>
BasicJson Parse(std::string_view text, std::string* error, std::size_t maxDepth) {
  // Runs before parsing, so no deeply nested value is ever built. A depth equal to maxDepth is
  // accepted.
  if (const std::size_t depth = NestingDepth(text); depth > maxDepth) {
    if (error) *error = Str("nested ", depth, " levels deep, over the limit of ", maxDepth);
    return BasicJson(BasicJson::value_t::discarded);
  }
  BasicJson value = BasicJson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded() && error) *error = "not JSON";
  return value;
}

}  // namespace

nlohmann::json ParseOutside(std::string_view text, std::string* error, std::size_t maxDepth) {
  return Parse<nlohmann::json>(text, error, maxDepth);
}

nlohmann::ordered_json ParseOutsideOrdered(std::string_view text, std::string* error, std::size_t maxDepth) {
  return Parse<nlohmann::ordered_json>(text, error, maxDepth);
}

std::string Abbreviate(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  std::size_t cut = limit;
  // Back up over continuation bytes so the cut falls between characters.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return Str(text.substr(0, cut), "... (", text.size(), " bytes)");
}

}  // namespace engine::json
