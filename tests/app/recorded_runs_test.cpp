// Headless runs checked against what the game printed when they were recorded.
// The bot, the screens and the fight are deterministic for a seed, so a change
// that only makes the game faster (caching, other data structures) must print
// these runs byte for byte. A change meant to alter play (the level table, the
// bot, the rules) records them again and says so.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using testing::RunGame;

struct RecordedRun {
  const char* arguments;
  const char* printed;  // the level lines and the summary, log lines left out
};

void PrintTo(const RecordedRun& run, std::ostream* out) { *out << run.arguments; }

// The README's ten levels; a run from a later level with a video-bought pet;
// the boss with the wheel after it; one past the cycle's first ten with a trial.
const RecordedRun kAutoplayRuns[] = {
    {"--seed 3 --level 0 --levels 10",
     R"(level 1: index 0, enemy, won, 18.5 s, 3 throws, 2 hits, free start, reward +100 next, 100 coins, no shop visit
level 2: index 1, enemy, won, 10.5 s, 2 throws, 2 hits, two-bomb start, reward +100 next, 200 coins, no shop visit, paused
level 3: index 2, enemy, won, 10.1 s, 2 throws, 2 hits, skill start, reward +300 video, 500 coins, no shop visit
level 4: index 3, enemy, won, 19.9 s, 3 throws, 2 hits, free start, reward +100 next, 600 coins, no shop visit
level 5: index 4, enemy, won, 17.2 s, 4 throws, 3 hits, two-bomb start, reward +100 next, spin +1500, 2200 coins, no shop visit
level 6: index 5, mini boss, lost, 39.5 s, 4 throws, 3 hits, free start, reward none, 2200 coins, no shop visit
level 7: index 5, mini boss, won, 15.0 s, 6 throws, 5 hits, two-bomb start, reward +300 video, 2500 coins, no shop visit, paused
level 8: index 6, enemy, won, 17.2 s, 3 throws, 2 hits, free start, reward +100 next, 2600 coins, no shop visit
level 9: index 7, enemy, won, 27.8 s, 6 throws, 3 hits, free start, reward +100 next, 2700 coins, no shop visit
level 10: index 8, enemy, won, 18.5 s, 3 throws, 3 hits, free start, reward +300 video, 3000 coins, no shop visit, paused
autoplay: 10 levels, 9 won, 1 lost, 194.0 s of game time, 36 throws, 27 hits; 3000 coins, 1 skin and 0 pets owned, 1 spin, 3 pauses, 0 shop visits
)"},
    {"--seed 42 --level 3 --levels 6",
     R"(level 1: index 3, enemy, won, 14.0 s, 3 throws, 2 hits, skill start, reward +300 video, 300 coins, shop: bought pet 1 by video
level 2: index 4, enemy, lost, 23.1 s, 2 throws, 2 hits, free start, reward none, 300 coins, no shop visit
level 3: index 4, enemy, lost, 26.7 s, 3 throws, 2 hits, free start, reward none, 300 coins, no shop visit
level 4: index 4, enemy, won, 10.1 s, 3 throws, 3 hits, two-bomb start, reward +100 next, spin +1500, 1900 coins, no shop visit
level 5: index 5, mini boss, won, 20.7 s, 8 throws, 5 hits, two-bomb start, reward +100 next, 2000 coins, no shop visit
level 6: index 6, enemy, won, 10.8 s, 3 throws, 2 hits, two-bomb start, reward +100 next, 2100 coins, no shop visit
autoplay: 6 levels, 4 won, 2 lost, 105.5 s of game time, 22 throws, 16 hits; 2100 coins, 1 skin and 1 pet owned, 1 spin, 0 pauses, 1 shop visit
)"},
    {"--seed 11 --level 9 --levels 3",
     R"(level 1: index 9, boss, won, 88.2 s, 15 throws, 15 hits, free start, reward +300 video, spin +2000, 2300 coins, shop: nothing, paused
level 2: index 0, enemy, won, 17.8 s, 3 throws, 2 hits, skill start, reward +300 video, 2600 coins, no shop visit
level 3: index 1, enemy, won, 11.6 s, 3 throws, 2 hits, two-bomb start, reward +300 video, 2900 coins, no shop visit, paused
autoplay: 3 levels, 3 won, 0 lost, 117.5 s of game time, 21 throws, 19 hits; 2900 coins, 1 skin and 0 pets owned, 1 spin, 2 pauses, 1 shop visit
)"},
    {"--seed 2024 --level 17 --levels 5",
     R"(level 1: index 7, enemy, won, 23.8 s, 4 throws, 3 hits, skill start, reward +300 video, 300 coins, shop: tried pet 1, paused
level 2: index 8, enemy, won, 11.9 s, 4 throws, 3 hits, two-bomb start, reward +100 next, 400 coins, no shop visit
level 3: index 9, boss, won, 57.6 s, 17 throws, 15 hits, two-bomb start, reward +300 video, spin +1000, 1700 coins, no shop visit
level 4: index 0, enemy, won, 24.2 s, 4 throws, 2 hits, free start, reward +300 video, 2000 coins, no shop visit
level 5: index 1, enemy, won, 12.2 s, 2 throws, 2 hits, free start, reward +100 next, 2100 coins, no shop visit
autoplay: 5 levels, 5 won, 0 lost, 129.7 s of game time, 31 throws, 25 hits; 2100 coins, 1 skin and 0 pets owned, 1 spin, 1 pause, 1 shop visit
)"},
};

class RecordedAutoplayRun : public ::testing::TestWithParam<RecordedRun> {};

TEST_P(RecordedAutoplayRun, PrintsTheRecordedLines) {
  const engine::testing::TempDir temp;
  const RecordedRun& run = GetParam();
  const testing::Outcome outcome =
      RunGame("--data-dir '" + temp.File("data") + "' --headless --autoplay " + run.arguments);
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  std::string printed;
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind('[', 0) != 0) printed += line + "\n";
  }
  EXPECT_EQ(printed, run.printed) << run.arguments;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RecordedAutoplayRun, ::testing::ValuesIn(kAutoplayRuns));

// The balance tool plays every level on a fresh installation of its own, the
// way the headless benchmark does; its per-level table keeps game time to the
// frame.
TEST(RecordedBalanceRun, WritesTheRecordedTable) {
  const engine::testing::TempDir temp;
  const std::string csv = temp.File("levels.csv");
  const testing::Outcome outcome = RunGame("balance --runs 2 --seed 5 --jobs 2 --csv '" + csv + "'");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  std::stringstream written;
  written << std::ifstream(csv).rdbuf();
  EXPECT_EQ(written.str(), R"(index,kind,run,seed,finished,won,game_seconds,throws,hits,damage_taken
0,enemy,0,12038581038462365557,1,1,15.600,2,2,2
0,enemy,1,17272933220729176609,1,1,10.633,2,2,0
1,enemy,0,11896831165054609744,1,1,18.550,3,2,0
1,enemy,1,16949110861576774251,1,1,17.333,4,2,0
2,enemy,0,5351362947991257683,1,1,9.150,2,2,0
2,enemy,1,8685252407396964,1,1,20.917,4,2,3
3,enemy,0,9920457042766249448,1,1,14.467,2,2,0
3,enemy,1,1687699629674756242,1,1,10.350,2,2,1
4,enemy,0,5090437456019450616,1,1,16.667,3,3,0
4,enemy,1,9601201711496447842,1,1,11.000,3,3,0
5,mini boss,0,16972310651596136125,1,1,21.150,5,5,3
5,mini boss,1,12342153045641215270,1,1,28.167,7,5,5
6,enemy,0,13942901723064559826,1,1,14.267,2,2,0
6,enemy,1,14167685941929504932,1,1,24.350,4,2,4
7,enemy,0,4864211785349647905,1,1,13.667,3,3,2
7,enemy,1,3481527268574325881,1,1,21.383,5,3,1
8,enemy,0,14410183867114662580,1,1,21.667,3,3,2
8,enemy,1,15129179792057709158,1,1,29.400,6,3,3
9,boss,0,9218863004366371649,1,1,81.050,15,15,2
9,boss,1,14796208488614262693,1,1,54.583,16,15,4
)");
}

}  // namespace
}  // namespace app
