#pragma once

#include <optional>
#include <string>
#include <utility>

namespace app {

// The folder the game keeps the player's files in, ready for use, or why
// there is none.
struct DataFolder {
  std::string path;
  // Empty when the folder is there and can be written; otherwise a sentence
  // naming the folder, where its path came from and what is wrong.
  std::string error;
};

// The data folder: `requested` (--data-dir) when given; else
// $XDG_DATA_HOME/pebblemoor (an absolute XDG_DATA_HOME only: the XDG rules
// say a relative one is ignored); else ~/.local/share/pebblemoor, the home
// folder from HOME or, without it, the user database. It is created, with
// its parents, when missing. Never a folder relative to wherever the game was
// started, which may be its read-only install location.
DataFolder PrepareDataFolder(const std::string& requested);

// The user's cache folder: $XDG_CACHE_HOME/pebblemoor, else
// ~/.cache/pebblemoor, else "cache" in `dataFolder`. Not created here.
std::string DefaultCacheFolder(const std::string& dataFolder);

// Holds a data folder for one game while it runs. Two games on one folder
// would share one prefs.db and each overwrite the other's progress with its
// own, so the second one is told the folder is taken and leaves. The hold is
// an advisory lock on the folder itself: the system lets go of it when the
// game ends, however it ends (a kill included), and it leaves no file behind.
class DataFolderLock {
 public:
  // The hold on `folder`, or nothing when another game holds it (`error` says
  // so). A folder whose file system cannot lock is used without a hold.
  [[nodiscard]] static std::optional<DataFolderLock> Take(const std::string& folder, std::string* error);

  DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  DataFolderLock& operator=(DataFolderLock&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace app
