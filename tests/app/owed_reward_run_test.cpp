// A level's reward and the lucky spin's prize survive a kill at any moment
// between the win and the payment: the run is cut off (--frames) inside each
// window the end popups leave open, and the next start pays what was owed,
// once, with one line.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "engine/prefs/sqlite_preference_store.h"
#include "game/data/user_data_constants.h"
#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using testing::Occurrences;
using testing::Outcome;
using testing::RunGame;

// Level index 4 (shown as 5): the bot wins it, takes NEXT, and the wheel
// that follows pays coins.
constexpr const char* kPlay = "--headless --autoplay --level 4 --seed 3 ";

// The frame at which the bot pressed `button`, from its log line
// "autoplay: pressed the button NAME at S s" (a frame is a 60th of a second).
int PressFrame(const std::string& output, const std::string& button) {
  std::smatch m;
  const std::regex line("autoplay: pressed the button " + button + " at ([0-9.]+) s");
  if (!std::regex_search(output, m, line)) return -1;
  return static_cast<int>(std::lround(std::stod(m[1]) * 60.0));
}

int Coins(const std::string& folder) {
  return engine::SqlitePreferenceStore(folder + "/prefs.db").GetInt(USER_DATA::Currency, 0);
}
int Level(const std::string& folder) {
  return engine::SqlitePreferenceStore(folder + "/prefs.db").GetInt(USER_DATA::CurrentLevel, 0);
}

TEST(OwedRewardRun, AKillInAnyRewardWindowIsPaidAtTheNextStartOnce) {
  engine::testing::TempDir temp;
  // The whole level once, to learn when the bot pressed NEXT and SPIN and
  // what they paid.
  const std::string whole = temp.File("whole");
  const Outcome played = RunGame(std::string(kPlay) + "--levels 1 --data-dir '" + whole + "'");
  ASSERT_EQ(played.exitCode, 0) << played.output;
  std::smatch paid;
  ASSERT_TRUE(std::regex_search(played.output, paid, std::regex(R"(reward \+(\d+) next, spin \+(\d+), \d+ coins)")))
      << played.output;
  const int plain = std::stoi(paid[1]);
  const int spin = std::stoi(paid[2]);
  const int next = PressFrame(played.output, "BtnNext");
  const int turn = PressFrame(played.output, "BtnTurn");
  ASSERT_GT(next, 0);
  ASSERT_GT(turn, next);

  const struct {
    const char* window;
    int frames;
    int coinsAtKill;  // the balance the cut-off run left
    int coinsPaid;    // the balance once the next start has paid
    std::string says;
  } cases[] = {
      // The win popup is up (its buttons sliding in, its interstitial), no
      // button pressed yet: the plain reward is owed.
      {"before NEXT", next - 20, 0, plain, "+" + std::to_string(plain) + " coins"},
      // NEXT pressed, its coins on their way to the top bar (2 s).
      {"NEXT's coins flying", next + 60, 0, plain, "+" + std::to_string(plain) + " coins"},
      // The wheel turning (4 s): its sector was drawn when it started.
      {"the wheel turning", turn + 120, plain, plain + spin, "+" + std::to_string(spin) + " coins"},
  };
  int run = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    const std::string folder = temp.File("cut" + std::to_string(++run));
    const std::string dataDir = "--data-dir '" + folder + "' ";
    const Outcome cut = RunGame(std::string(kPlay) + dataDir + "--frames " + std::to_string(c.frames));
    ASSERT_EQ(cut.exitCode, 0) << cut.output;
    EXPECT_EQ(Level(folder), 5);  // the win has advanced the level
    EXPECT_EQ(Coins(folder), c.coinsAtKill);

    const Outcome start = RunGame(dataDir + "--headless --frames 5");
    ASSERT_EQ(start.exitCode, 0) << start.output;
    EXPECT_EQ(Occurrences(start.output, "rewards: paid"), 1) << start.output;
    EXPECT_NE(start.output.find(c.says), std::string::npos) << start.output;
    EXPECT_EQ(Coins(folder), c.coinsPaid);
    EXPECT_EQ(Level(folder), 5);

    const Outcome again = RunGame(dataDir + "--headless --frames 5");
    EXPECT_EQ(Occurrences(again.output, "rewards: paid"), 0) << again.output;
    EXPECT_EQ(Coins(folder), c.coinsPaid);
  }
}

}  // namespace
}  // namespace app
