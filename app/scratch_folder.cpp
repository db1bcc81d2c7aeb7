/*
 * Makes a uniquely named folder under the system's temporary folder and deletes it with its
 * contents on destruction; failures leave the path empty.
 */
#include "app/scratch_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace app {

ScratchFolder::ScratchFolder(std::string_view prefix) {
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) return;
  std::string pattern = (temp / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp writes the final name into pattern.
  if (::mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace app
