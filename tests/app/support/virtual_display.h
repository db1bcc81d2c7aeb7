#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

// An X display of its own for a test that drives a real window: Xvfb on the
// first free display number from 90 up, stopped (by its process id) when the
// test ends. Commands for the display (xdotool) run through Run.
namespace app::testing {

class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (number_ = 90; number_ < 200; ++number_) {
      const std::string n = std::to_string(number_);
      if (!std::filesystem::exists("/tmp/.X11-unix/X" + n) && !std::filesystem::exists("/tmp/.X" + n + "-lock")) break;
    }
    pid_ = fork();
    if (pid_ == 0) {
      // Nothing of the test's own (its output pipe) stays open in the server.
      const int null = open("/dev/null", O_RDWR);
      for (int fd : {0, 1, 2}) dup2(null, fd);
      const std::string display = ":" + std::to_string(number_);
      execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ready() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool ready() const {
    return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0 &&
           std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number_));
  }
  // "DISPLAY=:91", for a game's environment.
  std::string Environment() const { return "DISPLAY=:" + std::to_string(number_); }

  // Runs `command` (xdotool ...) on this display; its output, trimmed.
  std::string Run(const std::string& command) const {
    std::string output;
    if (FILE* pipe = popen((Environment() + " " + command + " 2>/dev/null").c_str(), "r")) {
      char buffer[256];
      while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
      pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    return output;
  }

 private:
  int number_ = 90;
  pid_t pid_ = -1;
};

}  // namespace app::testing
