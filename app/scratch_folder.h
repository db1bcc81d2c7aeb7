#pragma once

#include <string>
#include <string_view>

namespace app {

// A fresh, empty folder under the system's temporary folder, removed with
// everything in it when this goes: the data folder of a run that must not
// touch the player's (a balance level, a replay's playback). path() is empty
// when no folder could be made.
class ScratchFolder {
 public:
  // `prefix` starts the folder's name ("pebblemoor-balance").
  explicit ScratchFolder(std::string_view prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace app
