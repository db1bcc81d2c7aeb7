#pragma once

#include <CLI/CLI.hpp>

#include <optional>

namespace app {

// Parses the arguments into `cli`'s options. Empty when the command goes on;
// otherwise its exit code: 0 after --help or --version (printed), 2 after a
// usage error (the message printed).
[[nodiscard]] inline std::optional<int> ParseArguments(CLI::App& cli, int argc, char** argv) {
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
