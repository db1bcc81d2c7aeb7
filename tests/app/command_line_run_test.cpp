#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/subcommands.h"
#include "content/app_identity.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "game/data/user_data_constants.h"
#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"
#include "tests/support/hostile_http_server.h"

namespace app {
namespace {

using testing::Binary;
using testing::Outcome;
using testing::RunGame;

class CommandLineRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a missing binary is reported
    // once and clearly.
    ASSERT_TRUE(std::filesystem::exists(Binary())) << "build the pebblemoor target first: " << Binary();
  }
  // Quoted for paths with spaces; the trailing space lets callers append further options.
  std::string DataDir() const { return "--data-dir '" + temp.File("data") + "' "; }

  engine::testing::TempDir temp;
};

// A first look: a screenshot needs no display, and shows the game (sky above,
// the arena below).
TEST_F(CommandLineRun, AScreenshotIsAPngOfTheRequestedSize) {
  // The empty option string checks the default size, 1080 by 1920.
  for (const auto& [size, width, height] : {std::tuple{std::string(), 1080, 1920}, {"--size 270x480", 270, 480}}) {
    const std::string file = temp.File("shot " + std::to_string(width) + ".png");
    // The last argument goes to `env`, whose -u removes a variable, so no display can be found.
    const Outcome run =
        RunGame(DataDir() + "--screenshot '" + file + "' --after 0.5 " + size, "-u DISPLAY -u WAYLAND_DISPLAY");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    // Freed before the next assertion, which would leave the function on failure.
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, width);
    EXPECT_EQ(shot->h, height);
    const auto* pixels = static_cast<const Uint8*>(shot->pixels);
    // Rows are `pitch` bytes apart and pixels 3 bytes wide. At 270x480 this compares column 135 in
    // rows 2 and 477.
    const Uint8* top = pixels + 2 * shot->pitch + 3 * (width / 2);
    const Uint8* bottom = pixels + (height - 3) * shot->pitch + 3 * (width / 2);
    EXPECT_NE(std::tuple(top[0], top[1], top[2]), std::tuple(bottom[0], bottom[1], bottom[2]));
    SDL_FreeSurface(shot);
  }
}

// The smallest and the largest frames the option allows still render a
// fight, smooth edges and all. (The large one's PNG is 1 GiB of pixels: its
// header says its size, and it is not read back whole.)
TEST_F(CommandLineRun, TheSmallestAndTheLargestScreenshotsRender) {
  for (const int side : {1, 16384}) {
    const std::string file = temp.File("side " + std::to_string(side) + ".png");
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const Outcome run =
        RunGame(DataDir() + "--scene Game --autoplay --seed 3 --screenshot '" + file + "' --after 4 --size " + size,
                "-u DISPLAY -u WAYLAND_DISPLAY");
    ASSERT_EQ(run.exitCode, 0) << size << "\n" << run.output;
    std::ifstream png(file, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    auto number = [&](int at) {
      return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header + 12), 4), "IHDR") << size;
    EXPECT_EQ(number(16), side);
    EXPECT_EQ(number(20), side);
  }
}

TEST_F(CommandLineRun, LevelIsStoredAsTheCurrentLevelBeforeTheFirstScene) {
  const Outcome run = RunGame(DataDir() + "--headless --frames 2 --level 7");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  engine::SqlitePreferenceStore prefs(temp.File("data") + "/prefs.db");
  // The fallback of -1 tells a missing key from a stored level.
  EXPECT_EQ(prefs.GetInt(USER_DATA::CurrentLevel, -1), 7);
}

// No settings at all: the built-in configuration is served as a service would
// serve it, so the start takes the configured path (no cloud error, the
// queued analytics go out once the bot has started a level, after a look
// into the shop perhaps). The only errors left are popups other screens have
// not registered yet.
TEST_F(CommandLineRun, ADefaultStartRunsOnTheBuiltInConfigurationWithoutErrors) {
  const Outcome run = RunGame(DataDir() + "--headless --autoplay --frames 2400");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("[error]", 0) == 0) {
      EXPECT_NE(line.find("no template at 'Popups/"), std::string::npos) << line;
    }
  }
  std::ifstream events(temp.File("data") + "/analytics.jsonl");
  std::stringstream sent;
  sent << events.rdbuf();
  EXPECT_NE(sent.str().find("\"name\":\"game_prepare\""), std::string::npos) << sent.str();
}

// --scene goes there at once, and that change takes the place of the
// start-up's own way to the home screen: no second change is asked for.
TEST_F(CommandLineRun, ARequestedSceneReplacesTheStartUpsOwnChange) {
  for (const char* scene : {"Home", "Game"}) {
    SCOPED_TRACE(scene);
    const Outcome run = RunGame(DataDir() + "--headless --frames 300 --scene " + scene);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("already changing scene"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("GAME_PREPARE") != std::string::npos, std::string(scene) == "Game") << run.output;
  }
}

// The log's colour markup (the offline telemetry link's "Not online", said
// when the home video's ad log cannot be sent) is coloured on a terminal (the
// run in a pseudo-terminal of script(1)) and left out in a pipe.
TEST_F(CommandLineRun, TheLogIsColouredOnATerminalAndPlainElsewhere) {
  const std::string run = "--headless --frames 300 --scene Home --press BtnVideo@2 ";
  const Outcome piped = RunGame(DataDir() + run);
  ASSERT_EQ(piped.exitCode, 0) << piped.output;
  EXPECT_NE(piped.output.find("[warning] TarvoSDK: Not online\n"), std::string::npos) << piped.output;
  EXPECT_EQ(piped.output.find("<color"), std::string::npos) << piped.output;
  EXPECT_EQ(piped.output.find('\x1b'), std::string::npos) << piped.output;

  const Outcome terminal = testing::RunCommand("env -u NO_COLOR TERM=xterm script -qec \"'" + Binary() + "' " +
                                               DataDir() + run + "\" /dev/null 2>&1");
  ASSERT_EQ(terminal.exitCode, 0) << terminal.output;
  EXPECT_NE(terminal.output.find("[warning] \x1b[38;2;0;146;204mTarvoSDK: Not online\x1b[0m"), std::string::npos)
      << terminal.output;
  EXPECT_EQ(terminal.output.find("<color"), std::string::npos) << terminal.output;
}

TEST_F(CommandLineRun, AScreenshotThatCannotBeWrittenIsAnErrorAtOnce) {
  const Outcome run = RunGame(DataDir() + "--screenshot '" + temp.File("missing/shot.png") + "' --after 30");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("cannot write the screenshot"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("does not exist"), std::string::npos) << run.output;
  // The game must not create the missing folder either.
  EXPECT_FALSE(std::filesystem::exists(temp.File("missing")));
}

// A picture that cannot be written whole is an error (exit code 1), never
// "wrote": a device that is always full, and a disk that fills up part way
// (a file-size limit), which leaves no half-written picture behind.
TEST_F(CommandLineRun, AScreenshotThatCannotBeWrittenWholeIsAnError) {
  const std::string limited = temp.File("limited.png");
  const struct {
    std::string path;
    std::string shell;
  } cases[] = {{"/dev/full", ""}, {limited, "trap '' XFSZ; ulimit -f 64;"}};
  for (const auto& c : cases) {
    const Outcome run = RunGame(DataDir() + "--screenshot '" + c.path + "' --after 0.1", "", c.shell);
    EXPECT_EQ(run.exitCode, 1) << c.path << "\n" << run.output;
    EXPECT_NE(run.output.find("cannot write the screenshot"), std::string::npos) << c.path << "\n" << run.output;
    EXPECT_EQ(run.output.find("screenshot: wrote"), std::string::npos) << c.path << "\n" << run.output;
  }
  EXPECT_FALSE(std::filesystem::exists(limited));
  for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
    EXPECT_EQ(entry.path().filename().string().find("limited.png"), std::string::npos) << entry.path();
  }
}

TEST_F(CommandLineRun, UsageErrorsAndAMissingDisplayExitWithTwoAndSayWhy) {
  struct Case {
    std::string arguments;
    std::string says;
  };
  const Case cases[] = {
      {"", "--headless"},  // a window run with no display to open it on
      {"", "--screenshot FILE --after S"},
      {"--screenshot shot.png", "--after"},
      {"--screenshot shot.png --after 1 --size 12by5", "WxH"},
      {"--screenshot shot.png --after 1 --size 16385x100", "from 1 to 16384"},
      {"--screenshot shot.png --after 1 --size 0x100", "from 1 to 16384"},
      {"--level -1", "--level"},
      {"--scene Nowhere", "--scene"},
      {"--headless --frames 1 --press BtnPause", "TARGET@SECONDS"},
      {"--headless --frames 1 --press BtnAdmin@2x0", "repeat count"},
      {"--headless --frames 1 --type secret@soon", "seconds after the '@'"},
      {"--headless --level 2147483647", "--level"},
      {"--headless --seconds nan", "--seconds"},
      {"--headless --seconds inf", "--seconds"},
      {"--screenshot shot.png --after nan", "--after"},
      {"--headless --replay run.pmreplay", "excludes --replay"},  // a playback takes no data folder
      {"--headless --frames 1 --keep won", "--replays"},
      {"--headless --frames 1 --replays kept --keep some", "--keep"},
      {"--screenshot '' --after 1", "--screenshot: expected a file name"},
      {"--headless --frames 1 --seed 99999999999999999999999", "--seed: expected a whole number from 0 to"},
      {"--headless --seconds 0x10", "--seconds: expected a number of seconds above 0 and at most a week"},
      {"--headless --seconds 1e9", "at most a week"},
      {"--screenshot shot.png --after 1e9", "--after: expected a number of seconds from 0 to a week"},
      {"--headless --frames 0", "--frames: expected a whole number of at least 1"},
      {"--headless --frames 1.5", "--frames: expected a whole number"},
      {"--headless --level 2000000", "--level: expected a whole number from 0 to 1000000"},
      {"--headless --frames 1 --notch 5000", "--notch: expected a whole number from 0 to 4096"},
      {"--headless --autoplay --levels 0", "--levels: expected a whole number of at least 1"},
      {"--headless --frames 1 --now 9999-01-01T00:00:00Z", "--now: expected a UTC time from 1970-01-01T00:00:00Z to"},
  };
  for (const Case& c : cases) {
    const Outcome run = RunGame(DataDir() + c.arguments, "-u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
    // Limits read as people write them, not as a 309-digit double.
    EXPECT_LT(run.output.size(), 600u) << c.arguments << "\n" << run.output;
  }
}

// The version and commit, as --version prints them and as every log starts.
// --help names each option's value and says its range in words, and lists
// the subcommands with a line each, balance, check-config and any other.
TEST_F(CommandLineRun, HelpListsTheSubcommandsAndSaysRangesInWords) {
  const Outcome run = RunGame("--help");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* words : {"--seconds S ", "a number of seconds above 0, at most a week", "--level I ",
                            "a whole number from 0 to 1000000", "--scene Home|Game ", "--press NAME@S[xN] "}) {
    EXPECT_NE(run.output.find(words), std::string::npos) << words << "\n" << run.output;
  }
  // The value's name, never the parser's type or checks ("INT:POSITIVE", "Needs: --after").
  const std::regex option(R"(^  --[a-z-]+ (\S+))");
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, option)) continue;
    for (const char* type : {"TEXT", "INT", "UINT", "FLOAT"}) EXPECT_NE(m[1].str(), type) << line;
    EXPECT_EQ(m[1].str().find(':'), std::string::npos) << line;
    EXPECT_EQ(line.find("Needs:"), std::string::npos) << line;
  }
  ASSERT_GE(Subcommands().size(), 2u);
  for (const Subcommand& tool : Subcommands()) {
    const std::string line = std::string("  pebblemoor ") + tool.name + " " + tool.arguments;
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_NE(run.output.find(tool.summary), std::string::npos) << run.output;
    const Outcome own = RunGame(std::string(tool.name) + " --help");
    EXPECT_EQ(own.exitCode, 0) << own.output;
    EXPECT_NE(own.output.find(std::string("Usage: pebblemoor ") + tool.name), std::string::npos) << own.output;
  }
}

TEST_F(CommandLineRun, VersionIsPrintedAndOpensTheLog) {
  const std::string build = content::ThisBuild().Text();
  EXPECT_TRUE(std::regex_match(build, std::regex(R"(\d+\.\d+\.\d+ \(commit ([0-9a-f]{12}(-dirty)?|unknown)\))")))
      << build;
  const Outcome version = RunGame("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "pebblemoor " + build + "\n");
  const Outcome run = RunGame(DataDir() + "--headless --frames 1");
  EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "[info] Pebblemoor " + build);
}

// The data folder: --data-dir, else an absolute XDG_DATA_HOME's pebblemoor,
// else the home folder's; created when missing, and a usage error naming
// where it came from when it cannot be a folder.
TEST_F(CommandLineRun, DataFolderIsMadeWhereTheUserSaysOrRefusedWithTwo) {
  std::ofstream(temp.File("a file")) << "x";
  struct Case {
    std::string environment;
    std::string dataDir;
    std::string madeHere;  // the folder that holds prefs.db afterwards; empty: refused
    std::string says;
  };
  const std::string home = "HOME='" + temp.File("home") + "' ";
  const Case cases[] = {
      {home + "XDG_DATA_HOME='" + temp.File("xdg/new") + "'", "", temp.File("xdg/new/pebblemoor"), ""},
      {home + "XDG_DATA_HOME=relative/data", "", temp.File("home/.local/share/pebblemoor"), ""},
      {"-u XDG_DATA_HOME " + home, temp.File("given/deep"), temp.File("given/deep"), ""},
      {home + "XDG_DATA_HOME='" + temp.File("a file") + "'", "", "",
       "(from XDG_DATA_HOME): '" + temp.File("a file") + "' is a file, not a folder"},
      {home, temp.File("a file/data"), "", "(from --data-dir): '" + temp.File("a file") + "' is a file, not a folder"},
  };
  for (const Case& c : cases) {
    const std::string folder = c.dataDir.empty() ? "" : "--data-dir '" + c.dataDir + "' ";
    const Outcome run = RunGame(folder + "--headless --frames 1", c.environment);
    SCOPED_TRACE(c.environment + " " + folder + "\n" + run.output);
    if (c.madeHere.empty()) {
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_NE(run.output.find("pebblemoor: cannot use the data folder"), std::string::npos);
      EXPECT_NE(run.output.find(c.says), std::string::npos);
    } else {
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_TRUE(std::filesystem::exists(c.madeHere + "/prefs.db"));
    }
  }
}

// An empty --data-dir is a mistake, not a wish to play on the user's own
// folder (which is where an empty path would lead).
TEST_F(CommandLineRun, AnEmptyDataFolderIsAUsageError) {
  const std::string home = temp.File("home");
  const Outcome run = RunGame("--data-dir '' --headless --frames 1", "-u XDG_DATA_HOME HOME='" + home + "'");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("--data-dir: expected a folder"), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists(home)) << run.output;
}

// A settings path that is a folder, or a setting out of bounds, is a usage
// error naming the file, before anything runs.
TEST_F(CommandLineRun, BadSettingsFilesExitWithTwoNamingTheFile) {
  std::filesystem::create_directories(temp.File("data/settings.json"));
  struct Case {
    std::string config;    // the --config file, or empty for the data folder's
    std::string contents;  // written to it, unless empty
    std::string says;
  };
  const Case cases[] = {
      {"", "", std::string("'") + temp.File("data/settings.json") + "' is a folder"},
      {temp.path().string(), "", std::string("'") + temp.path().string() + "' is a folder"},
      {temp.File("negative.json"), R"({"ads": {"watchSeconds": -1}})", "watchSeconds"},
      {temp.File("huge.json"), R"({"ads": {"watchSeconds": 1e308}})", "watchSeconds"},
      {temp.File("infinite.json"), R"({"ads": {"watchSeconds": 1e999}})", "infinite.json' is not a JSON object"},
  };
  for (const Case& c : cases) {
    if (!c.contents.empty()) std::ofstream(c.config) << c.contents;
    const std::string config = c.config.empty() ? "" : "--config '" + c.config + "' ";
    const Outcome run = RunGame(DataDir() + config + "--headless --frames 1");
    EXPECT_EQ(run.exitCode, 2) << c.config << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.config << "\n" << run.output;
  }
}

// The autoplay run as a user starts it: a line per level with what the
// level-end popups paid, the balance and the shop visit before it, then the
// summary; the same seed on a fresh folder prints the same lines.
TEST_F(CommandLineRun, AutoplayPrintsTheSameRunForTheSameSeed) {
  auto lines = [&](const std::string& folder) {
    const Outcome run = RunGame("--data-dir '" + temp.File(folder) + "' --headless --autoplay --levels 6 --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> kept;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("level ", 0) == 0 || line.rfind("autoplay: ", 0) == 0) kept.push_back(line);
    }
    return kept;
  };
  const std::vector<std::string> first = lines("a");
  ASSERT_EQ(first.size(), 7u);
  const std::regex level(
      R"(level [1-6]: index \d, [a-z ]+, (won|lost), [0-9.]+ s, \d+ throws, \d+ hits, [a-z-]+ start, )"
      R"(reward (none|\+\d+ (next|video))(, spin (\+\d+|skin))?, \d+ coins, (no shop visit|shop: .+)(, paused)?)");
  for (std::size_t i = 0; i + 1 < first.size(); ++i) EXPECT_TRUE(std::regex_match(first[i], level)) << first[i];
  EXPECT_TRUE(
      std::regex_match(first.back(), std::regex(R"(autoplay: 6 levels, .*; \d+ coins, \d+ skins? and \d+ pets? owned, )"
                                                R"(\d+ spins?, \d+ pauses?, \d+ shop visits?)")))
      << first.back();
  EXPECT_EQ(lines("b"), first);
}

// Two games on one data folder would overwrite each other's progress: the
// second is told the folder is taken and leaves (exit code 2), and the first
// plays on, its preference file never moved.
TEST_F(CommandLineRun, ASecondGameOnTheSameDataFolderLeavesTheFirstAlone) {
  const std::string log = temp.File("first.log");
  testing::BackgroundGame first(DataDir() + "--headless --seconds 60", log);
  ASSERT_TRUE(first.started());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  auto started = [&] { return testing::FileText(log).find("reminders scheduled") != std::string::npos; };
  while (!started() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(started());

  const Outcome second = RunGame(DataDir() + "--headless --frames 1");
  EXPECT_EQ(second.exitCode, 2) << second.output;
  EXPECT_NE(second.output.find("another game is running on the data folder"), std::string::npos) << second.output;

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0);
  for (const auto& entry : std::filesystem::directory_iterator(temp.File("data"))) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
  // The folder is free again once the first game has gone.
  EXPECT_EQ(RunGame(DataDir() + "--headless --frames 1").exitCode, 0);
}

// A configuration server that trickles holds the loading screen only to the
// fetch's deadline (then the built-in values serve and the home screen comes),
// and neither it nor a trickling analytics endpoint holds up the exit: a run
// asked to end after a second ends then, with both requests in flight.
TEST_F(CommandLineRun, AHostileServerHoldsNeitherTheLoadingScreenNorTheExit) {
  platform::testing::HostileHttpServer hostile;
  ASSERT_TRUE(hostile.running());
  const std::string settings = temp.File("settings.json");
  std::ofstream(settings) << R"({"remoteConfigUrl": ")" << hostile.Url("/trickle-headers") << R"(", "analyticsUrl": ")"
                          << hostile.Url("/trickle-headers") << R"("})";
  const std::string config = "--config '" + settings + "' ";

  const auto start = std::chrono::steady_clock::now();
  const Outcome quick = RunGame(DataDir() + config + "--headless --seconds 1");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(quick.exitCode, 0) << quick.output;
  // Well inside the fetch's own deadline of 5 s: the exit did not wait for it.
  EXPECT_LT(took, std::chrono::seconds(4)) << quick.output;

  // The home screen's first load asks for the banner.
  const Outcome played = RunGame(DataDir() + config + "--headless --seconds 12");
  EXPECT_EQ(played.exitCode, 0) << played.output;
  const std::size_t timedOut = played.output.find("no whole answer within 5000 ms");
  EXPECT_NE(timedOut, std::string::npos) << played.output;
  EXPECT_NE(played.output.find("banner loaded", timedOut), std::string::npos) << played.output;
}

// A stored level at the counter's limit plays its layout of the cycle and
// stays at the limit instead of wrapping negative.
TEST_F(CommandLineRun, LevelCounterStopsAtItsLimit) {
  constexpr int kTop = std::numeric_limits<int>::max();
  engine::SqlitePreferenceStore(temp.File("data") + "/prefs.db").SetInt(USER_DATA::CurrentLevel, kTop);
  const Outcome run = RunGame(DataDir() + "--headless --autoplay --levels 1 --seed 3");
  EXPECT_NE(run.output.find("level 1: index 7,"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("index -"), std::string::npos) << run.output;
  engine::SqlitePreferenceStore prefs(temp.File("data") + "/prefs.db");
  EXPECT_EQ(prefs.GetInt(USER_DATA::CurrentLevel, -1), kTop);
}

}  // namespace
}  // namespace app
