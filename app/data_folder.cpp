/*
 * Chooses the folder for the player's files, creates and tests it, and can then hold it under a
 * lock while the game runs. Without an explicit request, paths come from absolute environment
 * variables, then from the user database. Failures go back to the caller as text to print.
 */
#include "app/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace app {

namespace {

constexpr const char* kFolderName = "pebblemoor";

// The variable's value when it is an absolute path, else "".
std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string HomeFolder() {
  if (std::string home = AbsoluteVariable("HOME"); !home.empty()) return home;
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16 * 1024);
  // An unknown user also gives 0, with `found` left null, so both are tested. The entry's strings
  // live in `buffer`, which is why the path is returned as a string of its own.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return {};
}

// Why `path` cannot be a folder: the nearest of it and its parents that
// exists but is not a folder, or the system's reason.
std::string WhyNotAFolder(const std::filesystem::path& path, const std::error_code& createError) {
  std::error_code ec;
  // For "/a/b/c" where "/a" is a file, the two deeper paths do not exist, so the walk goes on up
  // and names "/a".
  for (std::filesystem::path p = path; !p.empty(); p = p.parent_path()) {
    if (std::filesystem::exists(p, ec) && !std::filesystem::is_directory(p, ec)) {
      return "'" + p.string() + "' is a file, not a folder";
    }
    // The root is its own parent, so without this the walk would not end.
    if (p == p.parent_path()) break;
  }
  return createError ? createError.message() : std::string("it is not a folder");
}

}  // namespace

DataFolder PrepareDataFolder(const std::string& requested) {
  DataFolder folder;
  std::string from = "--data-dir";
  folder.path = requested;
  if (folder.path.empty()) {
    if (std::string xdg = AbsoluteVariable("XDG_DATA_HOME"); !xdg.empty()) {
      folder.path = xdg + "/" + kFolderName;
      from = "XDG_DATA_HOME";
    } else if (std::string home = HomeFolder(); !home.empty()) {
      folder.path = home + "/.local/share/" + kFolderName;
      from = "the home folder";
    } else {
      folder.error =
          "there is no data folder: neither XDG_DATA_HOME nor HOME names one and the user has no home "
          "folder; give one with --data-dir DIR";
      return folder;
    }
  }
  std::error_code created;
  std::filesystem::create_directories(folder.path, created);
  std::error_code ec;
  std::string problem;
  // Success is judged by the folder itself; `created` only helps to explain a failure.
  if (!std::filesystem::is_directory(folder.path, ec)) {
    problem = WhyNotAFolder(folder.path, created);
  } else if (::access(folder.path.c_str(), W_OK | X_OK) != 0) {
    problem = "it cannot be written";
  }
  if (!problem.empty()) {
    folder.error = "cannot use the data folder '" + folder.path + "' (from " + from + "): " + problem;
  }
  return folder;
}

std::string DefaultCacheFolder(const std::string& dataFolder) {
  if (std::string xdg = AbsoluteVariable("XDG_CACHE_HOME"); !xdg.empty()) return xdg + "/" + kFolderName;
  if (std::string home = HomeFolder(); !home.empty()) return home + "/.cache/" + kFolderName;
  return dataFolder + "/cache";
}

std::optional<DataFolderLock> DataFolderLock::Take(const std::string& folder, std::string* error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A lock object holding -1 means "go on without a hold"; an empty optional is kept for a folder
  // that is taken.
  if (fd < 0) return DataFolderLock(-1);
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return DataFolderLock(fd);
  ::close(fd);
  if (error) {
    *error = "another game is running on the data folder '" + folder +
             "'; close it first, or give this one a folder of its own with --data-dir";
  }
  return std::nullopt;
}

DataFolderLock::~DataFolderLock() {
  // Closing the descriptor lets go of the lock. A moved-from object holds -1 and closes nothing.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
