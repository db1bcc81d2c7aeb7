#include "app/remote_values_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace app {

namespace {

// Remote configurations are a few kilobytes; a file far larger is not one.
constexpr std::uintmax_t kMaxBytes = 16u << 20;

RemoteValuesFile Failed(RemoteValuesFile::Outcome outcome, std::string error) {
  RemoteValuesFile file;
  file.outcome = outcome;
  file.error = std::move(error);
  return file;
}

}  // namespace

RemoteValuesFile ReadRemoteValuesFile(const std::string& path) {
  using Outcome = RemoteValuesFile::Outcome;
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string named = "'" + path + "'";
  if (fs::is_directory(path, ec)) return Failed(Outcome::Unreadable, named + " is a folder, not a remote-values file");
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return Failed(Outcome::Unreadable, "cannot read " + named + ": " + ec.message());
  if (size > kMaxBytes) return Failed(Outcome::Unreadable, named + " is larger than 16 MiB: not a remote-values file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failed(Outcome::Unreadable, "cannot read " + named + ": " + std::strerror(errno));
  const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Failed(Outcome::Unreadable, "cannot read " + named);

  std::string why;
  std::optional<platform::ConfigValues> values = platform::ReadConfigAnswer(body, &why);
  if (!values) {
    return Failed(Outcome::Rejected,
                  named + " is " + why + ": the game would take no value from it and keep every built-in one");
  }
  RemoteValuesFile file;
  file.outcome = Outcome::Values;
  file.values = std::move(*values);
  return file;
}

}  // namespace app
