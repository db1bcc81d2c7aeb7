#pragma once

#include <initializer_list>
#include <optional>
#include <string>

namespace engine {

// Moves a damaged file out of the way, never deleting it: whatever it still
// holds may be all that is left of the player's data, and someone may want it
// back. The file becomes "<path>.corrupt-<UTC time>" ("-2", "-3"... added when
// that name is taken); each of `companions` (suffixes of files that belong
// with it, such as "-wal") that exists moves to the same new name plus its
// suffix. The new path, or nothing (and `error` saying why) when the file
// itself could not be moved, in which case nothing was.
[[nodiscard]] std::optional<std::string> MoveAside(const std::string& path,
                                                   std::initializer_list<const char*> companions, std::string* error);

}  // namespace engine
