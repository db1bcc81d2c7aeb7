#include "platform/socketio/json_append.h"

#include <array>
#include <charconv>

#include "engine/json/outside_json.h"

namespace platform {
namespace {

// Bytes a JSON string holds as they are: printable ASCII but '"' and '\'. Bytes
// from 0x80 up start a UTF-8 sequence and are checked before they are copied.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at text[at] (a byte of 0x80 or
// more), or 0 when it is not one: no overlong forms, no surrogates, nothing past
// U+10FFFF, the rules the JSON library checks by.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const std::size_t left = text.size() - at;
  const unsigned char lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && Continuation(byte(1)) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3 || !Continuation(byte(1)) || !Continuation(byte(2))) return 0;
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
    if (lead == 0xED && byte(1) > 0x9F) return 0;  // a surrogate
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4 || !Continuation(byte(1)) || !Continuation(byte(2)) || !Continuation(byte(3))) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;  // overlong
    if (lead == 0xF4 && byte(1) > 0x8F) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

template <class Integer>
void AppendInteger(std::string& out, Integer value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

template <class BasicJson>
void AppendValue(std::string& out, const BasicJson& value) {
  using Type = typename BasicJson::value_t;
  switch (value.type()) {
    case Type::null: out += "null"; return;
    case Type::boolean: out += value.template get<bool>() ? "true" : "false"; return;
    case Type::number_integer: return AppendInteger(out, value.template get<std::int64_t>());
    case Type::number_unsigned: return AppendInteger(out, value.template get<std::uint64_t>());
    case Type::string: return AppendJsonString(out, value.template get_ref<const std::string&>());
    case Type::array: {
      out += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ',';
        first = false;
        AppendValue(out, element);
      }
      out += ']';
      return;
    }
    case Type::object: {
      out += '{';
      bool first = true;
      for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, it.key());
        out += ':';
        AppendValue(out, it.value());
      }
      out += '}';
      return;
    }
    // Shortest round-trip floats, binary values: the library's own text.
    case Type::number_float:
    case Type::binary:
    case Type::discarded: out += engine::json::Dump(value); return;
  }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t run = i;
    while (run < text.size() && kPlain[static_cast<unsigned char>(text[run])]) ++run;
    out.append(text.data() + i, run - i);
    i = run;
    if (i == text.size()) break;
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = SequenceLength(text, i);
      if (length == 0) {
        // Not UTF-8: the library's replacement rules, for this one text.
        out.resize(start);
        out += engine::json::Dump(nlohmann::json(std::string(text)));
        return;
      }
      out.append(text.data() + i, length);
      i += length;
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        constexpr char kHex[] = "0123456789abcdef";
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(escape, sizeof escape);
      }
    }
    ++i;
  }
  out += '"';
}

void AppendJson(std::string& out, const nlohmann::ordered_json& value) { AppendValue(out, value); }
void AppendJson(std::string& out, const nlohmann::json& value) { AppendValue(out, value); }

}  // namespace platform
