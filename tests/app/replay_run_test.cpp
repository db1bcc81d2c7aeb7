// Replays as a user makes and plays them: the built game records a run, plays
// it back headless, keeps levels, refuses files it cannot trust, and a real
// window saves the run so far on F8.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/replay/record_codec.h"
#include "app/replay/replay_file.h"
#include "content/app_identity.h"
#include "support/game_process.h"
#include "support/replay_files.h"
#include "support/virtual_display.h"
#include "tests/engine/support/temp_dir.h"
#include "tests/platform/support/cloud_config_server.h"

namespace app {
namespace {

using testing::Outcome;
using testing::RunGame;

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// The lines a run prints for its levels and its summary, in order.
std::vector<std::string> LevelLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("level ", 0) == 0 || line.rfind("autoplay: ", 0) == 0) lines.push_back(line);
  }
  return lines;
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Waits (a bounded while) until `done` holds: for a game that runs beside
// the test in real time.
template <class F>
bool Eventually(F done, std::chrono::seconds limit = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

class ReplayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(testing::Binary())) << "build the pebblemoor target first";
  }
  std::string Data(const std::string& name = "data") const { return " --data-dir " + Quoted(temp.File(name)) + " "; }
  Outcome Play(const std::string& replay) const { return RunGame("--headless --replay " + Quoted(replay)); }

  engine::testing::TempDir temp;
};

// The bot's run, recorded, then verified: the playback prints the very lines
// the run printed, and each level kept on the way plays alone, printing its
// own line.
TEST_F(ReplayRun, AnAutoplayRunAndItsKeptLevelsPlayBackPrintingTheSameLines) {
  const std::string file = temp.File("run.pmreplay");
  const Outcome run = RunGame("--headless --autoplay --levels 3 --seed 5" + Data() + "--record " + Quoted(file) +
                              " --replays " + Quoted(temp.File("kept")) + " --keep all");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> lines = LevelLines(run.output);
  ASSERT_EQ(lines.size(), 4u) << run.output;

  const Outcome playback = Play(file);
  EXPECT_EQ(playback.exitCode, 0) << playback.output;
  EXPECT_EQ(LevelLines(playback.output), lines);
  EXPECT_NE(playback.output.find("frames played as recorded"), std::string::npos) << playback.output;

  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const std::string kept =
        temp.File("kept/seed5-level" + std::to_string(level) + "-" +
                  (lines[level - 1].find(", won, ") != std::string::npos ? "won" : "lost") + ".pmreplay");
    const Outcome alone = Play(kept);
    EXPECT_EQ(alone.exitCode, 0) << alone.output;
    EXPECT_EQ(LevelLines(alone.output), std::vector<std::string>{lines[level - 1]});
  }
}

// A remote value served by a real server is recorded with the run: the
// playback asks no server (this one is gone by then) and plays the same.
TEST_F(ReplayRun, TheRemoteConfigurationPlaysFromTheRecordingWithoutItsServer) {
  const std::string file = temp.File("served.pmreplay");
  {
    platform_testing::CloudConfigServer server;
    ASSERT_TRUE(server.running());
    server.Serve(R"({"SpeedMoveCharacter": "70", "TimeSpawnBomb": "1.5"})");
    WriteAll(temp.File("settings.json"), "{\"remoteConfigUrl\": \"" + server.Url("/config") + "\"}");
    const Outcome run = RunGame("--headless --autoplay --levels 1 --seed 9 --config " +
                                Quoted(temp.File("settings.json")) + Data() + "--record " + Quoted(file));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GE(server.requests(), 1);
  }
  const std::optional<replay::Replay> recorded = testing::ReadReplay(file);
  ASSERT_TRUE(recorded);
  bool served = false;
  for (const auto& timed : recorded->frames.inputs) {
    const auto* answer = std::get_if<replay::ServiceAnswer>(&timed.input);
    if (answer && answer->answer.values) served = served || answer->answer.values->count("SpeedMoveCharacter") == 1;
  }
  EXPECT_TRUE(served) << "the fetched values are not in the recording";
  const Outcome playback = Play(file);
  EXPECT_EQ(playback.exitCode, 0) << playback.output;
}

// A level the balance tool kept plays alone; the same file with one remote
// value changed diverges exactly where a run with that value first differs,
// naming what differs.
TEST_F(ReplayRun, ABalanceLevelPlaysAloneAndAChangedRemoteValueIsCaughtWhereItFirstShows) {
  auto balance = [&](const std::string& speed, const std::string& folder) {
    WriteAll(temp.File(folder + ".json"), "{\"SpeedMoveCharacter\": \"" + speed + "\"}");
    const Outcome run =
        RunGame("balance --runs 1 --jobs 2 --seed 4 --remote-values " + Quoted(temp.File(folder + ".json")) +
                " --replays " + Quoted(temp.File(folder)) + " --keep all");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("10 level replays kept in"), std::string::npos) << run.output;
    for (const auto& entry : std::filesystem::directory_iterator(temp.File(folder))) {
      if (entry.path().filename().string().find("-index0-") != std::string::npos) return entry.path().string();
    }
    return std::string();
  };
  const std::string recordedFile = balance("60", "sixty");
  const std::string otherFile = balance("75", "seventy-five");
  ASSERT_FALSE(recordedFile.empty());
  ASSERT_FALSE(otherFile.empty());
  const Outcome clean = Play(recordedFile);
  EXPECT_EQ(clean.exitCode, 0) << clean.output;

  std::optional<replay::Replay> planted = testing::ReadReplay(recordedFile);
  const std::optional<replay::Replay> other = testing::ReadReplay(otherFile);
  ASSERT_TRUE(planted && other);
  for (auto& timed : planted->frames.inputs) {
    auto* answer = std::get_if<replay::ServiceAnswer>(&timed.input);
    if (answer && answer->answer.values) (*answer->answer.values)["SpeedMoveCharacter"] = "75";
  }
  WriteAll(temp.File("planted.pmreplay"), testing::EncodeReplay(*planted));
  // Where the run at 75 first left the run at 60, and how.
  std::string frame, difference;
  for (std::size_t i = 0; i < planted->digests.size() && i < other->digests.size() && frame.empty(); ++i) {
    if (const auto found = replay::FirstDifference(planted->digests[i], other->digests[i])) {
      frame = std::to_string(planted->digests[i].frame);
      difference = *found;
    }
  }
  ASSERT_FALSE(frame.empty()) << "the two speeds played alike";
  EXPECT_EQ(difference.rfind("player.position is (", 0), 0u) << difference;

  const Outcome diverged = Play(temp.File("planted.pmreplay"));
  EXPECT_EQ(diverged.exitCode, 1) << diverged.output;
  EXPECT_NE(diverged.output.find("replay: diverged at frame " + frame + " ("), std::string::npos)
      << "frame " << frame << "\n"
      << diverged.output;
  EXPECT_NE(diverged.output.find(" s of game time): " + difference + "\n"), std::string::npos) << difference << "\n"
                                                                                               << diverged.output;
}

// Another release is refused with both builds named; another commit of this
// release plays, with a warning that names both.
TEST_F(ReplayRun, AnotherReleaseIsRefusedAndAnotherCommitPlaysWithAWarning) {
  const std::string file = temp.File("run.pmreplay");
  ASSERT_EQ(RunGame("--headless --frames 120 --seed 2" + Data() + "--record " + Quoted(file)).exitCode, 0);
  const std::optional<replay::Replay> recorded = testing::ReadReplay(file);
  ASSERT_TRUE(recorded);
  const engine::GameVersion ours = content::ThisBuild();
  for (const auto& [version, commit, exitCode] :
       {std::tuple{std::string("9.9.9"), ours.commit, 2}, {ours.version, std::string("0123456789ab"), 0}}) {
    SCOPED_TRACE(version + " " + commit);
    replay::Replay edited = *recorded;
    edited.start.game = {version, commit};
    WriteAll(temp.File("edited.pmreplay"), testing::EncodeReplay(edited));
    const Outcome playback = Play(temp.File("edited.pmreplay"));
    EXPECT_EQ(playback.exitCode, exitCode) << playback.output;
    EXPECT_NE(playback.output.find("recorded by Pebblemoor " + edited.start.game.Text() + ", and this is Pebblemoor " +
                                   ours.Text()),
              std::string::npos)
        << playback.output;
  }
}

// A file that is not a whole replay of this format is refused, saying what is
// wrong, before anything plays.
TEST_F(ReplayRun, FilesThatAreNotWholeReplaysAreRefusedSayingWhatIsWrong) {
  const std::string file = temp.File("run.pmreplay");
  ASSERT_EQ(RunGame("--headless --frames 600 --seed 2" + Data() + "--record " + Quoted(file)).exitCode, 0);
  const std::string bytes = testing::FileText(file);
  ASSERT_GT(bytes.size(), 400u);
  // A byte inside the last state check's values (the end record and its
  // checksum take the last 15).
  std::string flipped = bytes;
  flipped[bytes.size() - 20] = static_cast<char>(flipped[bytes.size() - 20] ^ 0x20);
  std::string otherFormat = bytes;
  otherFormat[8] = 2;
  std::filesystem::create_directory(temp.File("folder.pmreplay"));
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"missing", "", "cannot read"},
      {"folder", "", "is a folder, not a file"},
      {"empty", std::string(), "it is not a replay: it does not begin with the replay mark"},
      {"foreign", "\x89PNG\r\n\x1a\n not a replay", "it is not a replay"},
      {"head only", bytes.substr(0, 12), "it is cut short: it ends after its file head"},
      {"cut", bytes.substr(0, bytes.size() - 7), "it is cut short: it ends inside record"},
      {"flipped", flipped, "fails its checksum"},
      {"other format", otherFormat,
       "it is in replay format 2 (recorded by Pebblemoor " + content::ThisBuild().Text() + ")"},
  };
  for (const auto& [what, content, message] : cases) {
    SCOPED_TRACE(what);
    std::string path = what == "folder" ? temp.File("folder.pmreplay") : temp.File("bad.pmreplay");
    if (what == "missing") path = temp.File("none.pmreplay");
    if (what != "missing" && what != "folder") WriteAll(path, content);
    const Outcome playback = Play(path);
    EXPECT_EQ(playback.exitCode, 2) << playback.output;
    EXPECT_NE(playback.output.find(message), std::string::npos) << playback.output;
    EXPECT_EQ(playback.output.find("frames played"), std::string::npos) << playback.output;
  }
}

// Where a run's replays cannot go is found before it plays a frame.
TEST_F(ReplayRun, AnUnwritableReplayPathStopsTheRunBeforeItStarts) {
  WriteAll(temp.File("a-file"), "x");
  const std::vector<std::tuple<std::string, std::string>> cases = {
      {"--record " + Quoted(temp.File("missing/run.pmreplay")), "cannot record the run"},
      {"--replays " + Quoted(temp.File("a-file")), "cannot keep replays"},
      {"--replays " + Quoted(temp.File("a-file/kept")), "cannot keep replays"},
  };
  for (const auto& [option, message] : cases) {
    SCOPED_TRACE(option);
    const Outcome run = RunGame("--headless --autoplay --levels 1" + Data() + option);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(temp.File("data/prefs.db"))) << "the run started";
  }
  const Outcome balance = RunGame("balance --runs 1 --replays " + Quoted(temp.File("a-file")));
  EXPECT_EQ(balance.exitCode, 2) << balance.output;
  EXPECT_EQ(balance.output.find("balance: 1 run"), std::string::npos) << balance.output;
}

// A recording whose run is killed keeps every whole second it played, and
// plays that far, saying it has no end.
TEST_F(ReplayRun, AKilledRunsRecordingPlaysAsFarAsItGoes) {
  const std::string file = temp.File("killed.pmreplay");
  testing::BackgroundGame game("--headless --autoplay --seed 8" + Data() + "--record " + Quoted(file),
                               temp.File("killed.log"));
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(file) && std::filesystem::file_size(file) > 6000; }));
  game.Signal(SIGKILL);
  game.Wait();
  const Outcome playback = Play(file);
  EXPECT_EQ(playback.exitCode, 0) << playback.output;
  EXPECT_NE(playback.output.find("the recording has no end"), std::string::npos) << playback.output;
  EXPECT_NE(playback.output.find("frames played as recorded"), std::string::npos) << playback.output;
}

// F8 in a real window (a virtual display, driven with xdotool): the file
// lands in the data folder's replays/, holds the clicks and keys, and
// verifies headless; so does the whole run, recorded with --record.
TEST_F(ReplayRun, F8InAWindowSavesTheRunSoFarWhichVerifies) {
  testing::VirtualDisplay display;
  ASSERT_TRUE(display.ready()) << "Xvfb did not start (apt-get install xvfb)";
  ASSERT_FALSE(display.Run("command -v xdotool").empty()) << "xdotool is not installed";
  const std::string log = temp.File("window.log");
  const std::string whole = temp.File("window.pmreplay");
  testing::BackgroundGame game("--seconds 60 --record " + Quoted(whole) + Data(), log,
                               display.Environment() + " SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" +
                                   std::string(PM_SOURCE_DIR) + "/tests/lsan.supp");
  ASSERT_TRUE(game.started());
  std::string window;
  ASSERT_TRUE(Eventually([&] { return !(window = display.Run("xdotool search --name '^Pebblemoor$'")).empty(); }));
  window = window.substr(0, window.find('\n'));
  // The home screen is up once the banner has come.
  ASSERT_TRUE(Eventually([&] { return testing::FileText(log).find("banner loaded") != std::string::npos; }))
      << testing::FileText(log);
  for (const char* step : {"mousemove --window %w 270 814 click 1", "keydown Right", "mousemove --window %w 270 700",
                           "mousedown 1", "mousemove --window %w 300 700", "mouseup 1", "keyup Right", "key F8"}) {
    std::string command = std::string("xdotool ") + step;
    if (const std::size_t w = command.find("%w"); w != std::string::npos) command.replace(w, 2, window);
    display.Run(command);
  }
  std::string text;
  std::smatch saved;
  const std::regex savedLine(R"(replay: saved the run so far \((\d+) frames, [^)]*\) to (\S+))");
  ASSERT_TRUE(Eventually([&] { return std::regex_search(text = testing::FileText(log), saved, savedLine); }))
      << testing::FileText(log);
  const std::string path = saved[2];
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << testing::FileText(log);

  EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(temp.File("data/replays")));
  const std::optional<replay::Replay> recorded = testing::ReadReplay(path);
  ASSERT_TRUE(recorded);
  EXPECT_EQ(std::to_string(recorded->frames.frames), saved[1].str());
  int mouse = 0, keys = 0;
  for (const auto& timed : recorded->frames.inputs) {
    if (const auto* e = std::get_if<platform::DesktopEvent>(&timed.input)) {
      (e->kind == platform::DesktopEvent::Kind::KeyDown || e->kind == platform::DesktopEvent::Kind::KeyUp ? keys
                                                                                                          : mouse)++;
    }
  }
  EXPECT_GE(mouse, 4);
  EXPECT_GE(keys, 2);
  const Outcome playback = Play(path);
  EXPECT_EQ(playback.exitCode, 0) << playback.output;
  EXPECT_NE(playback.output.find(saved[1].str() + " frames played as recorded"), std::string::npos) << playback.output;
  // The same run, recorded whole with --record, to its last frame.
  const Outcome all = Play(whole);
  EXPECT_EQ(all.exitCode, 0) << all.output;
  EXPECT_NE(all.output.find("frames played as recorded"), std::string::npos) << all.output;
}

// A replay watched in a real window: Space pauses, Right and Left step a frame
// either way while paused, 4 plays four times as fast, Escape closes; the
// title says where the playback is.
TEST_F(ReplayRun, AWindowPlaybackPausesStepsEitherWayAndChangesSpeed) {
  const std::string file = temp.File("run.pmreplay");
  ASSERT_EQ(RunGame("--headless --frames 600 --seed 2" + Data() + "--record " + Quoted(file)).exitCode, 0);
  testing::VirtualDisplay display;
  ASSERT_TRUE(display.ready()) << "Xvfb did not start (apt-get install xvfb)";
  const std::string log = temp.File("watch.log");
  testing::BackgroundGame game("--replay " + Quoted(file), log,
                               display.Environment() + " SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" +
                                   std::string(PM_SOURCE_DIR) + "/tests/lsan.supp");
  std::string window;
  ASSERT_TRUE(
      Eventually([&] { return !(window = display.Run("xdotool search --name '^Pebblemoor replay'")).empty(); }));
  window = window.substr(0, window.find('\n'));
  const std::regex framePattern(R"(frame (\d+) of 600)");
  auto title = [&] { return display.Run("xdotool getwindowname " + window); };
  auto frame = [&] {
    std::smatch m;
    const std::string t = title();
    return std::regex_search(t, m, framePattern) ? std::stoi(m[1]) : -1;
  };
  auto key = [&](const std::string& name) { display.Run("xdotool key --window " + window + " " + name); };

  key("space");
  ASSERT_TRUE(Eventually([&] { return title().find("paused") != std::string::npos; })) << title();
  const int paused = frame();
  ASSERT_GE(paused, 0) << title();
  key("Right");
  EXPECT_TRUE(Eventually([&] { return frame() == paused + 1; })) << title();
  key("Left");
  EXPECT_TRUE(Eventually([&] { return frame() == paused; })) << title();
  key("space");
  key("4");
  EXPECT_TRUE(Eventually([&] { return title().find("the end") != std::string::npos; })) << title();
  key("Escape");
  EXPECT_EQ(game.Wait(), 0) << testing::FileText(log);
  EXPECT_NE(testing::FileText(log).find("600 frames played as recorded"), std::string::npos) << testing::FileText(log);
}

}  // namespace
}  // namespace app
