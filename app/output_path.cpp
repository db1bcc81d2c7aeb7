/*
 * Checks output paths by asking the file system about them, without creating or opening anything.
 */
#include "app/output_path.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace app {

std::string UnwritableReason(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path file(path);
  if (fs::is_directory(file, ec)) return "it is a folder";
  // A bare name such as `out.csv` has no parent part, so the current folder is checked.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return "the folder '" + folder.string() + "' does not exist";
  if (::access(folder.c_str(), W_OK) != 0) return "the folder '" + folder.string() + "' is not writable";
  // A file that is not there yet passes, as its folder was found writable above.
  if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) return "it is not writable";
  return {};
}

std::string UnwritableOutputs(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    if (const std::string why = UnwritableReason(path); !why.empty()) return "cannot write '" + path + "': " + why;
  }
  return {};
}

}  // namespace app
