#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// JSON text appended straight to a buffer, byte for byte what
// engine::json::Dump writes for the same value (compact, object members in the
// value's own order, invalid UTF-8 replaced by U+FFFD), without building a
// string of its own first. The wire encoder writes every event through it:
//
//   std::string frame = "42[";
//   AppendJsonString(frame, name);
//   frame += ',';
//   AppendJson(frame, arg);
//
// Texts are copied in runs between the bytes that need escaping; a text with
// a byte sequence that is not UTF-8 goes through the JSON library instead, so
// the rare broken text costs a copy and the common one none.
void AppendJson(std::string& out, const nlohmann::ordered_json& value);
void AppendJson(std::string& out, const nlohmann::json& value);
// `text` as a quoted JSON string.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace platform
