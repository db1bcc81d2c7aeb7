#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace app {

std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv) {
  CommandLine cl;
  CLI::App cli{"Pebblemoor: a slingshot-bomb arena game.", "pebblemoor"};
  cli.add_option("--config", cl.configPath, "Settings file (default: settings.json in the data folder)");
  cli.add_option("--data-dir", cl.dataDir, "Folder for preferences and game files (default: ~/.local/share/pebblemoor)");
  cli.add_flag("--headless", cl.headless, "Run without a window");
  cli.add_option("--frames", cl.frames, "Run N frames as fast as possible, then exit")->check(CLI::PositiveNumber);
  cli.add_option("--seconds", cl.seconds, "Run S seconds in real time, then exit")->check(CLI::PositiveNumber);
  cli.add_option("--seed", cl.seed, "Seed of the game's random rolls (default: from the clock)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return 2;
  }
  return cl;
}

}  // namespace app
