#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

// Running the built game as a user would, and reading the PNGs it writes.
namespace app::testing {

// The built game: $PM_PEBBLEMOOR, else the one this build made (the build
// passes its path).
inline std::string Binary() {
  if (const char* path = std::getenv("PM_PEBBLEMOOR"); path && *path) return path;
  return PM_PEBBLEMOOR_PATH;
}

struct Outcome {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Runs a shell command line and waits for it to end.
inline Outcome RunCommand(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, n);
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// Runs the game with `arguments` (and `environment` assignments before it, as
// a shell reads them; `shell` commands before that, such as a ulimit) and
// waits for it to end.
inline Outcome RunGame(const std::string& arguments, const std::string& environment = "",
                       const std::string& shell = "") {
  return RunCommand(shell + " env " + environment + " '" + Binary() + "' " + arguments + " 2>&1");
}

// The whole of a file the game wrote (empty when there is none).
inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// How often `fragment` appears in `text` (a run's output).
inline int Occurrences(const std::string& text, const std::string& fragment) {
  int n = 0;
  for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

// The game running beside the test, its output going to `log`: for a run
// the test acts on while it plays (a window driven by xdotool, a kill).
class BackgroundGame {
 public:
  BackgroundGame(const std::string& arguments, const std::string& log, const std::string& environment = "") {
    const std::string command = "exec env " + environment + " '" + Binary() + "' " + arguments + " >'" + log + "' 2>&1";
    pid_ = fork();
    if (pid_ == 0) {
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~BackgroundGame() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }
  BackgroundGame(const BackgroundGame&) = delete;
  BackgroundGame& operator=(const BackgroundGame&) = delete;

  bool started() const { return pid_ > 0; }
  void Signal(int signal) const {
    if (pid_ > 0 && !exited_) kill(pid_, signal);
  }
  // The exit code, or -1 when a signal ended it.
  int Wait() {
    if (pid_ <= 0 || exited_) return status_;
    int status = 0;
    waitpid(pid_, &status, 0);
    exited_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = -1;
};

// A PNG read back as 24-bit RGB rows.
class Picture {
 public:
  explicit Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0));
      SDL_FreeSurface(loaded);
    }
  }
  bool valid() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  const Uint8* At(int x, int y) const {
    return static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + 3 * x;
  }

 private:
  struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  std::unique_ptr<SDL_Surface, Free> surface_;
};

// A part of a picture, in fractions of its width and height from the top left.
struct Region {
  float left, top, right, bottom;
};

// Pixels of `region` for which `match(r, g, b)` holds.
inline int Count(const Picture& p, Region region, const std::function<bool(int, int, int)>& match) {
  int n = 0;
  for (int y = static_cast<int>(region.top * p.height()); y < static_cast<int>(region.bottom * p.height()); ++y) {
    for (int x = static_cast<int>(region.left * p.width()); x < static_cast<int>(region.right * p.width()); ++x) {
      const Uint8* c = p.At(x, y);
      if (match(c[0], c[1], c[2])) ++n;
    }
  }
  return n;
}

}  // namespace app::testing
