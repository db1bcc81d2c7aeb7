/*
 * Turns colour markup in a message into terminal escape codes, or strips it, in one pass from left
 * to right. ConsoleText keeps a stack of the open colours: a valid opening tag pushes what
 * ParseColour returns, and a closing tag pops it. Whatever is not consumed as a tag is copied one
 * byte at a time, with control characters escaped.
 */
#include "engine/core/console_text.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <optional>
#include <vector>

namespace engine {

namespace {

struct Rgb {
  int r, g, b;
};

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values, which a plain char may hold, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "#rgb", "#rrggbb", "#rrggbbaa" (the alpha is of no use on a terminal) or a name.
std::optional<Rgb> ParseColour(std::string_view value) {
  // The size check stops a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  static constexpr std::array<std::pair<std::string_view, Rgb>, 11> kNames{{{"black", {0, 0, 0}},
                                                                            {"white", {255, 255, 255}},
                                                                            {"red", {255, 0, 0}},
                                                                            {"green", {0, 128, 0}},
                                                                            {"blue", {0, 0, 255}},
                                                                            {"yellow", {255, 255, 0}},
                                                                            {"orange", {255, 165, 0}},
                                                                            {"cyan", {0, 255, 255}},
                                                                            {"magenta", {255, 0, 255}},
                                                                            {"grey", {128, 128, 128}},
                                                                            {"gray", {128, 128, 128}}}};
  for (const auto& [name, rgb] : kNames) {
    if (EqualNoCase(value, name)) return rgb;
  }
  if (value.empty() || value[0] != '#') return std::nullopt;
  const std::string_view digits = value.substr(1);
  // Checked up front, so the arithmetic below never sees Hex's -1.
  for (const char c : digits) {
    if (Hex(c) < 0) return std::nullopt;
  }
  // Multiplying by 17 doubles the digit, as f becomes ff: #08f gives 0, 136, 255.
  if (digits.size() == 3) return Rgb{Hex(digits[0]) * 17, Hex(digits[1]) * 17, Hex(digits[2]) * 17};
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Joins two digits into one value: in #0092cc, byte(2) reads "92" as 9 * 16 + 2 = 146.
  auto byte = [&](std::size_t i) { return Hex(digits[i]) * 16 + Hex(digits[i + 1]); };
  return Rgb{byte(0), byte(2), byte(4)};
}

void AppendColour(std::string& out, const Rgb& c) {
  char code[32];
  std::snprintf(code, sizeof code, "\x1b[38;2;%d;%d;%dm", c.r, c.g, c.b);
  out += code;
}

constexpr std::string_view kReset = "\x1b[0m";
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

}  // namespace

std::string ConsoleText(std::string_view message, bool colour) {
  std::string out;
  out.reserve(message.size());
  // Kept up to date even without colour, since a closing tag is removed only if it has an open one
  // to match.
  std::vector<Rgb> open;
  for (std::size_t i = 0; i < message.size();) {
    const char c = message[i];
    if (c == '<') {
      // substr stops at the end of the message, and a shorter piece then fails the size
      // comparison. A tag with no '>' or an unknown colour falls through and is copied as text.
      if (EqualNoCase(message.substr(i, kOpen.size()), kOpen)) {
        const std::size_t end = message.find('>', i);
        const std::optional<Rgb> rgb = end == std::string_view::npos
                                           ? std::nullopt
                                           : ParseColour(message.substr(i + kOpen.size(), end - i - kOpen.size()));
        if (rgb) {
          open.push_back(*rgb);
          if (colour) AppendColour(out, *rgb);
          i = end + 1;
          continue;
        }
      } else if (EqualNoCase(message.substr(i, kClose.size()), kClose) && !open.empty()) {
        open.pop_back();
        if (colour) {
          // The reset drops every colour, so the enclosing one must be sent again: after red
          // nested in blue, the text returns to blue.
          out += kReset;
          if (!open.empty()) AppendColour(out, open.back());
        }
        i += kClose.size();
        continue;
      }
    }
    const auto byte = static_cast<unsigned char>(c);
    // Compared as unsigned so that bytes from 0x80 up, such as those of UTF-8 text, are not taken
    // for negative values and escaped.
    if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    } else {
      out += c;
    }
    ++i;
  }
  // One reset is enough however many tags were left open.
  if (colour && !open.empty()) out += kReset;
  return out;
}

}  // namespace engine
