#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// The largest --level: far past any player, and far from the level counter's
// limit.
inline constexpr int kMaxLevel = 1'000'000;
// The largest --seconds and --after: a week.
inline constexpr double kMaxSeconds = 7 * 24 * 3600.0;

// What the player (or a script) asked for on the command line.
struct CommandLine {
  std::string configPath;  // empty: settings.json in the data folder
  std::string dataDir;     // empty: the user's data folder
  bool headless = false;
  std::optional<int> frames;      // run this many frames, unpaced
  std::optional<double> seconds;  // run this long in real time
  std::optional<std::uint64_t> seed;
  // Stored as the player's current level before the first scene.
  std::optional<int> level;
  // Render off-screen after `screenshotAfter` seconds of game time, write the
  // PNG here and exit.
  std::string screenshotPath;
  double screenshotAfter = 0.0;
  // The screenshot's size, or the window's first size.
  std::optional<int> width;
  std::optional<int> height;
  bool showFrameRate = false;
  // Pixels at the top of the game's screen covered as by a phone's notch: the
  // HUD and popups keep clear of them.
  std::optional<int> notch;
  // The date the game believes it is at start, in seconds since 1970 UTC
  // (--now); the clock runs on from there.
  std::optional<std::int64_t> now;
  // "Home" or "Game": changed to at once, without waiting for the start-up;
  // empty for the normal start.
  std::string scene;
  // Scripted steps, "NAME@SECONDS[xN]" and "TEXT@SECONDS" (ScriptedInput):
  // buttons pressed and text typed at seconds of unscaled time.
  std::vector<std::string> presses;
  std::vector<std::string> typing;
  // The autoplay bot plays `levels` levels (every level it can, when unset).
  bool autoplay = false;
  std::optional<int> levels;
  // Replays: the run recorded into this file as it plays (--record); a
  // recorded run played back instead of a new one (--replay); a file for
  // each level of the run that `keep` names ("lost", "won", "all") written
  // into this folder (--replays).
  std::string recordPath;
  std::string replayPath;
  std::string replaysFolder;
  std::string keep = "lost";
};

// Parses the arguments. Either the options, or the exit code to leave with at
// once: 0 after --help, 2 after a usage error (CLI11 has printed the message).
std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv);

}  // namespace app
