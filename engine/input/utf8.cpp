/*
 * Validates, decodes and edits UTF-8 one code point at a time. CodePointLength holds the validity
 * rules, and Decode and Sanitized build on it. CodePointCount and PopBack only look for
 * continuation bytes, so they rely on text that is already well formed.
 */
#include "engine/input/utf8.h"

namespace engine::utf8 {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// The lead byte gives the length, its payload bits and the smallest value that length may encode.
// For C3 A9 the payload 0x03 shifted by 6 and joined with 0x29 gives 0xE9, which is at least 0x80,
// so the result is 2. C0 80 decodes to 0, below that minimum, and is refused as overlong.
std::size_t CodePointLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, value = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, value = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, value = b0 & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(b)) return 0;
    value = (value << 6) | (b & 0x3F);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < minimum || surrogate || value > 0x10FFFF) return 0;
  return length;
}

char32_t Decode(std::string_view text, std::size_t* length) {
  const std::size_t n = CodePointLength(text);
  *length = n;
  if (n == 0) return 0;
  // Indexed by sequence length; each mask strips the length marker from the lead byte.
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t value = static_cast<unsigned char>(text[0]) & kLeadMask[n];
  for (std::size_t i = 1; i < n; ++i) value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return value;
}

std::string Sanitized(std::string_view text, std::size_t* dropped) {
  std::string out;
  out.reserve(text.size());
  std::size_t bad = 0;
  while (!text.empty()) {
    const std::size_t n = CodePointLength(text);
    if (n == 0) {
      ++bad;
      // Skipping a single byte lets the scan pick up at the next valid start: E2 82 41 drops two
      // bytes and keeps the 'A'.
      text.remove_prefix(1);
      continue;
    }
    out.append(text.substr(0, n));
    text.remove_prefix(n);
  }
  if (dropped) *dropped = bad;
  return out;
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
  }
  return count;
}

void PopBack(std::string& text) {
  while (!text.empty()) {
    // Tested before the pop, since the byte is gone afterwards. Trailing continuation bytes go
    // first, and the loop ends with their lead byte.
    const bool lead = !IsContinuation(static_cast<unsigned char>(text.back()));
    text.pop_back();
    if (lead) return;
  }
}

}  // namespace engine::utf8
