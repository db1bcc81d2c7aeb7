/*
 * Hands a tool's file to the engine's reader, passing limit and reason through.
 */
#include "app/input_file.h"

#include "engine/files/whole_file.h"

namespace app {

std::optional<std::string> ReadInputFile(const std::string& path, std::uintmax_t maxBytes, std::string* why) {
  return engine::ReadWholeFile(path, static_cast<std::size_t>(maxBytes), why);
}

}  // namespace app
