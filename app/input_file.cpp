#include "app/input_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace app {

std::optional<std::string> ReadInputFile(const std::string& path, std::uintmax_t maxBytes, std::string* why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string named = "'" + path + "'";
  if (fs::is_directory(path, ec)) {
    *why = named + " is a folder";
    return std::nullopt;
  }
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) {
    *why = "cannot read " + named + ": " + ec.message();
    return std::nullopt;
  }
  if (size > maxBytes) {
    *why = named + " is larger than " + std::to_string(maxBytes >> 20) + " MiB";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *why = "cannot read " + named + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // No more than the size taken above, so a file growing meanwhile is not
  // read without end.
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {
    *why = "cannot read " + named;
    return std::nullopt;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

}  // namespace app
