#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The whole of a file the tools were given, read at most `maxBytes` long
// (through engine::ReadWholeFile). Nothing, with the reason in `why` (naming
// the file), when it is missing, a folder, unreadable (a read that fails
// midway included) or larger: a usage error for every tool.
[[nodiscard]] std::optional<std::string> ReadInputFile(const std::string& path, std::uintmax_t maxBytes,
                                                       std::string* why);

}  // namespace app
