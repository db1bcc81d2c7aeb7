#pragma once

#include <initializer_list>
#include <string>

namespace app {

// Why a file could not be written at `path` (a folder there, a missing or
// read-only folder, a read-only file), or empty when it can. The reason reads
// after "cannot write '<path>': ". The commands
// check their output paths before a run, so a bad path fails at once rather
// than after minutes of work.
[[nodiscard]] std::string UnwritableReason(const std::string& path);

// The reason of the first path that cannot be written, "cannot write '<path>':
// ...", or empty; empty paths (outputs not asked for) are skipped.
[[nodiscard]] std::string UnwritableOutputs(std::initializer_list<std::string> paths);

}  // namespace app
