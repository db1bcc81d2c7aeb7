#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// The one way the game reads a file of its own or from outside (settings,
// remote values, the offline queue, the reminder schedule, ids, fonts) into
// memory: whole, bounded, and never by exception.
//
//   std::string why;
//   bool missing = false;
//   std::optional<std::string> text = engine::ReadWholeFile(path, 1 << 20, &why, &missing);
//   if (!text && !missing) report(why);
//
// Nothing (and `error` set, naming the path) when the file is missing, not a
// regular file, larger than `maxBytes` (checked before reading, and again as
// the bytes arrive, since a file may grow or lie about its size), or when a
// read fails on the way (a failing disk, a file the kernel refuses to hand
// over). `missing` is set when the file simply does not exist, which callers
// usually treat as an empty state rather than an error.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                                       std::string* error, bool* missing = nullptr);

// A size as people write it: "16 MiB", "256 KiB", "100 bytes".
std::string SizeText(std::size_t bytes);

}  // namespace engine
