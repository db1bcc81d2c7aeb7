#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "app/cli_parse.h"
#include "app/scripted_input.h"
#include "app/subcommands.h"
#include "content/app_identity.h"
#include "engine/core/log.h"
#include "platform/device/wall_clock.h"

namespace app {

namespace {

// The largest side a window or a screenshot may have. A frame of 16384 x
// 16384 is 1 GiB of pixels, and its PNG is read back through another copy:
// about 2 GiB at the peak, which a desktop has; twice that side would not be.
constexpr int kMaxSide = 16384;

// "WxH" with both sides from 1 to kMaxSide, e.g. "1080x1920".
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  try {
    std::size_t usedW = 0, usedH = 0;
    const std::string w = text.substr(0, x);
    const std::string h = text.substr(x + 1);
    width = std::stoi(w, &usedW);
    height = std::stoi(h, &usedH);
    return usedW == w.size() && usedH == h.size() && width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
  } catch (const std::exception&) {
    return false;
  }
}

// "YYYY-MM-DDTHH:MM:SSZ" (UTC) as seconds since 1970, within the calendar's
// range of starts.
bool ParseUtcTime(const std::string& text, std::int64_t& seconds) {
  std::tm t{};
  char zone = 0;
  int consumed = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                  &t.tm_sec, &zone, &consumed) != 7 ||
      zone != 'Z' || static_cast<std::size_t>(consumed) != text.size()) {
    return false;
  }
  if (t.tm_year < 1970 || t.tm_mon < 1 || t.tm_mon > 12 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 ||
      t.tm_min > 59 || t.tm_sec > 59) {
    return false;
  }
  const int day = t.tm_mday;
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  const std::time_t at = ::timegm(&t);
  // timegm normalises 31 February into March: refuse dates that moved.
  if (at == static_cast<std::time_t>(-1) || t.tm_mday != day) return false;
  if (at > platform::kLatestStartSeconds) return false;
  seconds = static_cast<std::int64_t>(at);
  return true;
}

// "2199-12-31T23:59:59Z"
std::string UtcText(std::int64_t seconds) {
  const auto at = static_cast<std::time_t>(seconds);
  std::tm t{};
  gmtime_r(&at, &t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &t);
  return text;
}

// Steps of a scripted run (ScriptedInput), refused with the parser's reason.
CLI::Validator StepsOf(ScriptedStep::Kind kind) {
  return CLI::Validator(
      [kind](std::string& text) {
        const auto parsed = ParseScriptedSteps(kind, text);
        return std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : std::string();
      },
      kind == ScriptedStep::Kind::Press ? "NAME@SECONDS[xN]" : "TEXT@SECONDS");
}

// A whole number in decimal digits from `min` to `max`. CLI11's own checks
// let "0x10" through, convert past the type's range without a word, and print
// their limits as doubles of 309 digits.
template <class T>
CLI::Validator WholeNumber(T min, T max) {
  const bool unbounded = max == std::numeric_limits<T>::max() && min > 0;
  const std::string range = unbounded ? engine::Str("of at least ", +min) : engine::Str("from ", +min, " to ", +max);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        T v{};
        const char* end = text.data() + text.size();
        const auto [stop, ec] = std::from_chars(text.data(), end, v);
        const bool ok = !text.empty() && ec == std::errc() && stop == end && v >= min && v <= max;
        return ok ? std::string() : "expected a whole number " + range;
      },
      "INTEGER");
}

// Seconds as a finite decimal number, up to a week (above 0 when `zeroAllowed`
// is false). NaN and infinities pass CLI11's own range checks, and a run of
// NaN seconds never ends.
CLI::Validator Seconds(bool zeroAllowed) {
  const std::string range = zeroAllowed ? "from 0 to a week" : "above 0 and at most a week";
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double v = 0.0;
        const char* end = text.data() + text.size();
        const auto [stop, ec] = std::from_chars(text.data(), end, v, std::chars_format::general);
        const bool number = !text.empty() && ec == std::errc() && stop == end;
        const bool inRange = std::isfinite(v) && (zeroAllowed ? v >= 0.0 : v > 0.0) && v <= kMaxSeconds;
        return number && inRange ? std::string() : "expected a number of seconds " + range;
      },
      "SECONDS");
}

// Refuses an empty value: an empty path would quietly mean something else
// (the default data folder, no screenshot at all).
CLI::Validator NonEmpty(const char* what) {
  return CLI::Validator(
      [what](std::string& text) { return text.empty() ? std::string("expected ") + what : std::string(); }, "");
}

}  // namespace

std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv) {
  CommandLine cl;
  std::string size;
  std::string now;
  // Each option shows the name of its value (--frames N) and says its range
  // in words; the checks behind the words are the parser's own.
  static_assert(kMaxSeconds == 7 * 24 * 3600.0, "the help says a week");
  CLI::App cli{"Pebblemoor: a slingshot-bomb arena game.", "pebblemoor"};
  cli.set_version_flag("--version", "pebblemoor " + content::ThisBuild().Text(),
                       "Print the version and commit, then exit");
  cli.add_option("--config", cl.configPath, "Settings file (default: settings.json in the data folder)")
      ->check(NonEmpty("a file name"))
      ->option_text("FILE");
  cli.add_option("--data-dir", cl.dataDir, "Folder for preferences and game files (default: ~/.local/share/pebblemoor)")
      ->check(NonEmpty("a folder"))
      ->option_text("DIR");
  cli.add_flag("--headless", cl.headless, "Run without a window");
  cli.add_option("--frames", cl.frames, "Run N frames as fast as possible, then exit (a whole number, at least 1)")
      ->check(WholeNumber(1, std::numeric_limits<int>::max()))
      ->option_text("N");
  cli.add_option("--seconds", cl.seconds,
                 "Run S seconds in real time, then exit (a number of seconds above 0, at most a week)")
      ->check(Seconds(false))
      ->option_text("S");
  cli.add_option("--seed", cl.seed, "Seed of the game's random rolls, a whole number from 0 (default: from the clock)")
      ->check(WholeNumber(std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max()))
      ->option_text("S");
  cli.add_option("--level", cl.level,
                 engine::Str("Start at level index I, a whole number from 0 to ", kMaxLevel,
                             " (stored as the current level before the first scene)"))
      ->check(WholeNumber(0, kMaxLevel))
      ->option_text("I");
  CLI::Option* screenshot =
      cli.add_option("--screenshot", cl.screenshotPath,
                     "Render off-screen and write the picture to this PNG file after --after seconds, then exit")
          ->check(NonEmpty("a file name"))
          ->option_text("FILE");
  CLI::Option* after = cli.add_option("--after", cl.screenshotAfter,
                                      "With --screenshot: the seconds of game time before the picture (a number "
                                      "from 0, at most a week)")
                           ->check(Seconds(true))
                           ->option_text("S");
  screenshot->needs(after);
  after->needs(screenshot);
  cli.add_option("--size", size, "Screenshot size, or the window's first size (default: 1080x1920 / 540x960)")
      ->check(CLI::Validator(
          [](std::string& text) {
            int w = 0, h = 0;
            return ParseSize(text, w, h)
                       ? std::string()
                       : "expected WxH, each from 1 to " + std::to_string(kMaxSide) + ", e.g. 1080x1920";
          },
          "WxH"))
      ->option_text("WxH");
  cli.add_option("--scene", cl.scene, "Start on this scene rather than through the start-up (for screenshots)")
      ->check(CLI::IsMember({"Home", "Game"}))
      ->option_text("Home|Game");
  cli.add_flag("--fps", cl.showFrameRate,
               "Show the frame rate meter in the top-left corner (click it to reset its average)");
  cli.add_option("--notch", cl.notch,
                 "Keep the HUD and popups clear of the top PX pixels, as on a phone with a notch (0 to 4096)")
      ->check(WholeNumber(0, 4096))
      ->option_text("PX");
  cli.add_option("--now", now,
                 "Start the game's calendar clock at this UTC time, from 1970 to the end of 2199, e.g. "
                 "2027-01-05T20:15:00Z")
      ->check(CLI::Validator(
          [](std::string& text) {
            std::int64_t s = 0;
            return ParseUtcTime(text, s) ? std::string()
                                         : "expected a UTC time from 1970-01-01T00:00:00Z to " +
                                               UtcText(platform::kLatestStartSeconds) + ", like 2027-01-05T20:15:00Z";
          },
          "TIME"))
      ->option_text("TIME");
  cli.add_option("--press", cl.presses,
                 "Press the button on the object NAME after S seconds of real frames (xN: N times, one a frame); "
                 "repeatable")
      ->check(StepsOf(ScriptedStep::Kind::Press))
      ->option_text("NAME@S[xN]");
  cli.add_option("--type", cl.typing, "Type TEXT into the focused (or first) text field after S seconds; repeatable")
      ->check(StepsOf(ScriptedStep::Kind::Type))
      ->option_text("TEXT@S");
  CLI::Option* autoplay =
      cli.add_flag("--autoplay", cl.autoplay, "Let the bot play (in a window, headless or for a screenshot)");
  cli.add_option("--levels", cl.levels,
                 "With --autoplay: play N levels (at least 1), print a line per level and a summary, exit")
      ->check(WholeNumber(1, std::numeric_limits<int>::max()))
      ->needs(autoplay)
      ->option_text("N");
  cli.add_option("--record", cl.recordPath, "Record the run into this replay file as it plays")->option_text("FILE");
  CLI::Option* replays =
      cli.add_option("--replays", cl.replaysFolder, "Write a replay of each level --keep names into this folder")
          ->option_text("DIR");
  cli.add_option("--keep", cl.keep, "With --replays: the levels to keep, lost (the default), won or all")
      ->check(CLI::IsMember({"lost", "won", "all"}))
      ->needs(replays)
      ->option_text("lost|won|all");
  CLI::Option* replay =
      cli.add_option("--replay", cl.replayPath,
                     "Play this replay back on a scratch folder: in a window to watch it (Space pauses, Left/Right "
                     "step a frame while paused, 1/2/4 set the speed), or with --headless to verify it")
          ->option_text("FILE");
  // A playback starts from what its file holds, and only shows or verifies.
  // Checked once the line is parsed: the parser's own exclusions would be
  // printed beside every flag in --help.
  cli.parse_complete_callback([&cli, replay] {
    if (replay->count() == 0) return;
    for (const char* option :
         {"--config", "--data-dir", "--frames", "--seconds", "--seed", "--level", "--screenshot", "--scene", "--fps",
          "--notch", "--now", "--press", "--type", "--autoplay", "--levels", "--record", "--replays"}) {
      if (cli.get_option(option)->count() > 0) throw CLI::ExcludesError(option, "--replay");
    }
  });
  cli.footer(SubcommandsHelp());
  if (const std::optional<int> exitCode = ParseArguments(cli, argc, argv)) return *exitCode;
  if (!size.empty()) {
    int w = 0, h = 0;
    ParseSize(size, w, h);
    cl.width = w;
    cl.height = h;
  }
  if (!now.empty()) {
    std::int64_t seconds = 0;
    ParseUtcTime(now, seconds);
    cl.now = seconds;
  }
  return cl;
}

}  // namespace app
