#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace app {

// What the player (or a script) asked for on the command line.
struct CommandLine {
  std::string configPath;  // empty: settings.json in the data folder
  std::string dataDir;     // empty: the user's data folder
  bool headless = false;
  std::optional<int> frames;       // run this many frames, unpaced
  std::optional<double> seconds;   // run this long in real time
  std::optional<std::uint64_t> seed;
};

// Parses the arguments. Either the options, or the exit code to leave with at
// once: 0 after --help, 2 after a usage error (CLI11 has printed the message).
std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv);

}  // namespace app
