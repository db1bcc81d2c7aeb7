// Every command the README shows, read from the README itself and run the
// way a reader pastes it, each block's commands in one shell (they share its
// variables), in a scratch folder of their own: build/release/pebblemoor and
// ./run are the game under test (./run builds nothing here, and a window run
// plays for a few seconds on a virtual display), scripts/ are the
// repository's, `mktemp -d` and the user's data folder are fresh. At its far
// end each command exits with 0, logs no error and finds everything it names
// (no "not found"), writes the pictures it names at their size, and lands
// every scripted press. A command the test does not know how to run fails it,
// so a new kind of example is run or consciously left to another test. (The
// blocks that show a "$ " command with what it prints are scripts/readme_examples'
// job, which compares the printing.)
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Command {
  std::string text;  // as written, less its comment and prompt
  int line = 0;      // in the README
};

// The shell blocks' commands, block by block, continuations joined.
std::vector<std::vector<Command>> ReadmeCommands(const std::string& path) {
  std::ifstream readme(path);
  std::vector<std::vector<Command>> blocks;
  bool inBlock = false, shell = false;
  std::string pending;
  int number = 0, startedAt = 0;
  for (std::string line; std::getline(readme, line);) {
    ++number;
    if (line.rfind("```", 0) == 0) {
      inBlock = !inBlock;
      shell = inBlock && line == "```sh";
      if (inBlock) blocks.emplace_back();
      continue;
    }
    if (!inBlock || !shell) continue;
    if (const std::size_t comment = line.find("  #"); comment != std::string::npos) line.resize(comment);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (pending.empty()) startedAt = number;
    if (line.back() == '\\') {
      pending += line.substr(0, line.size() - 1);
      continue;
    }
    blocks.back().push_back({pending + line, startedAt});
    pending.clear();
  }
  return blocks;
}

// A shell assignment's value: a command's output, a quoted text or a word.
constexpr const char* kAssignment = R"(\w+=(\$\([^)]*\)|"[^"]*"|'[^']*'|\S*))";

// A shell variable the commands after it use, such as d=$(mktemp -d).
bool IsAssignment(const std::string& command) { return std::regex_match(command, std::regex(kAssignment)); }

// The command itself, behind the variables set for it alone (A=1 B=2 cmd ...).
std::string Program(const std::string& command) {
  return std::regex_replace(command, std::regex(std::string("^(") + kAssignment + "\\s+)+"), "");
}

// Commands shown for installing, building and the cluster, which other tests
// run: install_tree and debian_package install, package and play;
// cluster_balance submits the Slurm script and the Kubernetes manifests'
// commands; ./test is this suite.
bool LeftToOtherTests(const std::string& command) {
  const std::string program = Program(command);
  for (const char* first : {"./test", "sudo ", "cmake ", "scripts/package", "pebblemoor ", "deploy/", "kubectl "}) {
    if (program.rfind(first, 0) == 0) return true;
  }
  return false;
}

bool Runs(const std::string& command) {
  for (const char* first : {"build/release/pebblemoor ", "./run", "scripts/screenshot_window "}) {
    if (command.rfind(first, 0) == 0) return true;
  }
  return IsAssignment(command);
}

constexpr const char* kPrelude = R"sh(set -u
# A virtual display for the window examples, the first free one from 90 up.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
)sh";

// ./run without the build: the game under test. A window run, which would
// play until it is closed, plays for three seconds.
constexpr const char* kRunStandIn = R"sh(#!/usr/bin/env bash
for a in "$@"; do
  case "$a" in --headless|--screenshot|--version|--seconds|--frames|--help) exec "$PEBBLEMOOR" "$@" ;; esac
done
exec "$PEBBLEMOOR" "$@" --seconds 3
)sh";

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

// The far end of one command that ran: exit code, log, pictures, presses.
void CheckFarEnd(const std::string& command, int exitCode, const std::string& output, const fs::path& folder) {
  EXPECT_EQ(exitCode, 0) << output;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_NE(line.rfind("[error]", 0), 0u) << line;
    EXPECT_EQ(line.find("not found"), std::string::npos) << line;
  }
  int width = 1080, height = 1920;
  std::smatch m;
  if (std::regex_search(command, m, std::regex(R"(--size (\d+)x(\d+))"))) {
    width = std::stoi(m[1]);
    height = std::stoi(m[2]);
  }
  struct Picture {
    std::regex option;
    int width, height;
  };
  const Picture pictures[] = {{std::regex(R"(--screenshot (\S+))"), width, height},
                              {std::regex(R"(^scripts/screenshot_window (\S+))"), 1280, 1024},
                              {std::regex(R"(--plot (\S+))"), 0, 0}};
  for (const Picture& p : pictures) {
    if (!std::regex_search(command, m, p.option)) continue;
    const app::testing::Picture shot((folder / m[1].str()).string());
    ASSERT_TRUE(shot.valid()) << "no picture " << m[1] << "\n" << output;
    if (p.width > 0) {
      EXPECT_EQ(shot.width(), p.width);
      EXPECT_EQ(shot.height(), p.height);
    }
  }
  const std::regex press(R"(--press (\w+)@)");
  for (auto it = std::sregex_iterator(command.begin(), command.end(), press); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    EXPECT_NE(output.find("script: " + name + " at "), std::string::npos) << name << " was never pressed\n" << output;
    EXPECT_EQ(output.find("[warning] script: " + name), std::string::npos) << output;
  }
}

TEST(ReadmeExamples, EachCommandRunsToWhatItPromises) {
  const auto blocks = ReadmeCommands(std::string(PM_SOURCE_DIR) + "/README.md");
  int ran = 0;
  for (const std::vector<Command>& block : blocks) {
    engine::testing::TempDir scratch;
    const fs::path folder = scratch.path();
    fs::create_directories(folder / "build/release");
    fs::create_directories(folder / "scripts");
    fs::create_directories(folder / "tmp");
    fs::create_directories(folder / "home");
    fs::create_symlink(app::testing::Binary(), folder / "build/release/pebblemoor");
    fs::create_symlink(fs::path(PM_SOURCE_DIR) / "scripts/screenshot_window", folder / "scripts/screenshot_window");
    Write(folder / "run", kRunStandIn);

    std::string script = kPrelude;
    std::vector<std::pair<int, const Command*>> checked;
    for (const Command& c : block) {
      SCOPED_TRACE("README line " + std::to_string(c.line) + ": " + c.text);
      if (LeftToOtherTests(c.text)) continue;
      if (!Runs(c.text)) {
        ADD_FAILURE() << "an example this test does not know how to run";
        continue;
      }
      if (IsAssignment(c.text)) {
        script += c.text + "\n";
        continue;
      }
      const int n = static_cast<int>(checked.size());
      script += c.text + " >out." + std::to_string(n) + " 2>&1; echo $? >rc." + std::to_string(n) + "\n";
      checked.emplace_back(n, &c);
    }
    if (checked.empty()) continue;
    Write(folder / "examples.sh", script);
    const std::string environment = "-u WAYLAND_DISPLAY TMPDIR='" + (folder / "tmp").string() + "' HOME='" +
                                    (folder / "home").string() + "' XDG_DATA_HOME='" + (folder / "home/data").string() +
                                    "' PEBBLEMOOR='" + app::testing::Binary() + "' LSAN_OPTIONS=suppressions='" +
                                    PM_SOURCE_DIR + "/tests/lsan.supp'";
    const std::string shell = "cd '" + folder.string() + "' && env " + environment + " bash examples.sh 2>&1";
    FILE* pipe = popen(shell.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;  // the shell's own complaints, if any
    char buffer[256];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) said.append(buffer, got);
    pclose(pipe);
    for (const auto& [n, c] : checked) {
      SCOPED_TRACE("README line " + std::to_string(c->line) + ": " + c->text);
      const std::string rc = app::testing::FileText(folder / ("rc." + std::to_string(n)));
      ASSERT_FALSE(rc.empty()) << "it never ran: " << said;
      CheckFarEnd(c->text, std::stoi(rc), app::testing::FileText(folder / ("out." + std::to_string(n))), folder);
      ++ran;
    }
  }
  EXPECT_GE(ran, 10) << "the README's examples were not found";
}

}  // namespace
