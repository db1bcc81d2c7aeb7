#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and writes that never leave a half-written file behind.
//
//   std::string why;
//   if (!platform::WriteFileAtomically(path, bytes, &why)) log(why);
//   std::optional<std::string> bytes = platform::ReadWholeFile(path, 1 << 20, &why);

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk and
// renames it over `path`, so a reader (or the next run, after a crash or a
// full disk) finds either the old content or the new one, never a mix or an
// empty file. The folder must exist. On failure the temporary file is removed,
// `path` is untouched and `error` says why.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error);

// The whole content of a regular file of at most `maxBytes`; nothing (and
// `error` set) when it is missing, not a regular file, larger, or unreadable.
// `missing` is set when the file simply does not exist, which callers usually
// treat as an empty state rather than an error.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                                       std::string* error, bool* missing = nullptr);

}  // namespace platform
