/*
 * Turns argv into a filled CommandLine, or into an exit code when the run should end at once.
 * CLI11 writes straight into the fields of a local struct, so an option left off the command line
 * keeps its default or stays unset. The size is the exception: it is read as text, checked by
 * ParseSize during the parse and split by a second call once the parse has succeeded.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace app {

namespace {

// "WxH" with both sides positive, e.g. "1080x1920".
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  try {
    std::size_t usedW = 0, usedH = 0;
    const std::string w = text.substr(0, x);
    const std::string h = text.substr(x + 1);
    width = std::stoi(w, &usedW);
    height = std::stoi(h, &usedH);
    // stoi stops at the first character it cannot use, so both counts must cover their whole part:
    // "1080x19a" reads 19 from two of three characters and fails.
    return usedW == w.size() && usedH == h.size() && width > 0 && height > 0 && width <= 16384 && height <= 16384;
  } catch (const std::exception&) {
    // stoi throws when a part has no number or one too large for int; "x1920" has an empty width
    // and ends here.
    return false;
  }
}

}  // namespace

std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv) {
  CommandLine cl;
  std::string size;
  CLI::App cli{"Pebblemoor: a slingshot-bomb arena game.", "pebblemoor"};
  cli.add_option("--config", cl.configPath, "Settings file (default: settings.json in the data folder)");
  cli.add_option("--data-dir", cl.dataDir, "Folder for preferences and game files (default: ~/.local/share/pebblemoor)");
  cli.add_flag("--headless", cl.headless, "Run without a window");
  cli.add_option("--frames", cl.frames, "Run N frames as fast as possible, then exit")->check(CLI::PositiveNumber);
  cli.add_option("--seconds", cl.seconds, "Run S seconds in real time, then exit")->check(CLI::PositiveNumber);
  cli.add_option("--seed", cl.seed, "Seed of the game's random rolls (default: from the clock)");
  cli.add_option("--level", cl.level, "Start at level index I (stored as the current level before the first scene)")
      ->check(CLI::NonNegativeNumber);
  CLI::Option* screenshot =
      cli.add_option("--screenshot", cl.screenshotPath, "Render off-screen and write this PNG file, then exit");
  CLI::Option* after = cli.add_option("--after", cl.screenshotAfter, "Seconds of game time to run before the screenshot")
                           ->check(CLI::NonNegativeNumber);
  // Each option needs the other, so giving just one of them is a usage error.
  screenshot->needs(after);
  after->needs(screenshot);
  cli.add_option("--size", size, "Screenshot size, or the window's first size, as WxH (default: 1080x1920 / 540x960)")
      ->check(CLI::Validator(
          [](std::string& text) {
            int w = 0, h = 0;
            // CLI11 takes an empty string as accepted and anything else as the error text.
            return ParseSize(text, w, h) ? std::string() : "expected WxH with positive sizes, e.g. 1080x1920";
          },
          "WxH"));
  cli.add_flag("--fps", cl.showFrameRate, "Show the frame rate in a corner of the window");
  CLI::Option* autoplay = cli.add_flag("--autoplay", cl.autoplay, "Let the bot play (in a window, headless or for a screenshot)");
  cli.add_option("--levels", cl.levels, "With --autoplay: play N levels, print a line per level and a summary, exit")
      ->check(CLI::PositiveNumber)
      ->needs(autoplay);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp derives from ParseError, so it must be caught first or --help would return 2.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return 2;
  }
  if (!size.empty()) {
    int w = 0, h = 0;
    ParseSize(size, w, h);
    cl.width = w;
    cl.height = h;
  }
  return cl;
}

}  // namespace app
