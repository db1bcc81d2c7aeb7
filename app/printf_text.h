#pragma once

#include <cstdio>
#include <string>

namespace app {

// printf into a string, of any length: the tools' tables and CSV lines.
//
//   out += PrintfText("%5d  %-9s", index, kind.c_str());
template <class... Args>
std::string PrintfText(const char* format, Args... args) {
  char line[256];
  const int size = std::snprintf(line, sizeof line, format, args...);
  if (size < 0) return {};
  if (static_cast<std::size_t>(size) < sizeof line) return std::string(line, static_cast<std::size_t>(size));
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.pop_back();
  return text;
}

}  // namespace app
