#include "app/installed_data.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string InstalledDataFolder() {
  std::error_code ec;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || binary.empty()) return {};
  // PM_DATA_FROM_BINARY: the data folder's path from the binary's folder, set
  // by the build from its install folders ("../share/pebblemoor").
  const std::filesystem::path data = (binary.parent_path() / PM_DATA_FROM_BINARY).lexically_normal();
  return std::filesystem::is_directory(data, ec) ? data.string() : std::string();
}

platform::FontFiles GameFonts() {
  platform::FontFiles fonts;
  const std::string data = InstalledDataFolder();
  if (data.empty()) return fonts;
  std::error_code ec;
  if (!std::filesystem::is_directory(data + "/fonts", ec)) return fonts;
  fonts.regular = data + "/fonts/DejaVuSans.ttf";
  fonts.bold = data + "/fonts/DejaVuSans-Bold.ttf";
  return fonts;
}

}  // namespace app
