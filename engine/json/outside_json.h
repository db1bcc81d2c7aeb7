#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// JSON that comes from outside the program (server messages, files, settings,
// remote values) is hostile: it may nest without end or carry bytes that are
// not UTF-8. Copying, printing and comparing a parsed value recurse once per
// level, so a value is only ever built from text whose nesting is bounded, and
// text is only ever printed with invalid sequences replaced (U+FFFD).
//
//   std::string error;
//   nlohmann::json v = engine::json::ParseOutside(text, &error);
//   if (v.is_discarded()) log::Warning(Str("skipped: ", error));
//   log::Info(engine::json::Dump(v));
namespace engine::json {

// Deeper than any message, table or file of ours by far, and shallow enough
// that recursion over a value costs a few kilobytes of stack.
inline constexpr std::size_t kMaxDepth = 64;

// The deepest nesting of arrays and objects in `text`, read as JSON (brackets
// inside strings do not count). One pass, no recursion; for text that is not
// JSON the answer is an upper bound of what a parser would build.
std::size_t NestingDepth(std::string_view text);

// Parses `text`; a discarded value (is_discarded()) with `error` set when it is
// not JSON or nests deeper than `maxDepth`. Never throws.
[[nodiscard]] nlohmann::json ParseOutside(std::string_view text, std::string* error = nullptr,
                                          std::size_t maxDepth = kMaxDepth);
[[nodiscard]] nlohmann::ordered_json ParseOutsideOrdered(std::string_view text, std::string* error = nullptr,
                                                         std::size_t maxDepth = kMaxDepth);

// The compact text of `value` with invalid UTF-8 replaced. Never throws.
template <class BasicJson>
std::string Dump(const BasicJson& value) {
  return value.dump(-1, ' ', false, BasicJson::error_handler_t::replace);
}

// `text` cut to `limit` bytes for the log, with its whole size noted when cut:
// "<first bytes>... (4194304 bytes)". A cut never splits a UTF-8 sequence.
std::string Abbreviate(std::string_view text, std::size_t limit);

}  // namespace engine::json
