#pragma once

#include <string_view>

// Forwards a line to the engine's log at info, warning or error level.
class DebugHelper {
 public:
  static void Debug(std::string_view logMsg);
  static void Warning(std::string_view logMsg);
  static void Error(std::string_view logMsg);
};
