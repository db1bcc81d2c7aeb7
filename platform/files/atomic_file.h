#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whole-file writes that never leave a half-written file behind (reads go
// through engine::ReadWholeFile).
//
//   std::string why;
//   if (!platform::WriteFileAtomically(path, bytes, &why)) log(why);

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk and
// renames it over `path`, so a reader (or the next run, after a crash or a
// full disk) finds either the old content or the new one, never a mix or an
// empty file. The folder must exist. On failure the temporary file is removed,
// `path` is untouched and `error` says why.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error);

// Writes `bytes` as the whole content of an output the user named (a
// screenshot, a chart): atomically as above where `path` is a regular file or
// does not exist yet, and straight into it where it is something else that
// takes writes (a device, a pipe), which must never be replaced by a file.
// Every write and the close are checked, so a full disk is an error and not
// a file that silently ends early.
[[nodiscard]] bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace platform
