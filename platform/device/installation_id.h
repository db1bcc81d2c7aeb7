#pragma once

#include <optional>
#include <string>

namespace platform {

// A random identifier made once per installation and kept in the file `path`:
// read back when the file holds one of the right form, else made and stored.
// Absent (with a warning: "cannot keep <what> in <path>") when it can be neither read nor kept.
// `withHyphens` gives the 8-4-4-4-12 form, else 32 plain hexadecimal digits.
[[nodiscard]] std::optional<std::string> ReadOrCreateInstallationId(const std::string& path, bool withHyphens,
                                                                    const char* what);

}  // namespace platform
