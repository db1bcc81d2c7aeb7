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
     R"(level 1: index 0, enemy, won, 18.5 s, 3 throws, 2 hits, free start, reward +50 next, 50 coins, no shop visit
level 2: index 1, enemy, won, 18.1 s, 4 throws, 3 hits, two-bomb start, reward +50 next, 100 coins, no shop visit, paused
level 3: index 2, enemy, lost, 21.2 s, 4 throws, 2 hits, skill start, reward none, 100 coins, no shop visit, paused
level 4: index 2, enemy, won, 21.9 s, 4 throws, 4 hits, free start, reward +50 next, 150 coins, no shop visit, paused
level 5: index 3, enemy, won, 24.0 s, 9 throws, 6 hits, two-bomb start, reward +50 next, 200 coins, no shop visit, paused
level 6: index 4, enemy, won, 27.3 s, 6 throws, 6 hits, free start, reward +50 next, spin +1000, 1250 coins, no shop visit
level 7: index 5, mini boss, lost, 33.5 s, 7 throws, 5 hits, two-bomb start, reward none, 1250 coins, no shop visit
level 8: index 5, mini boss, lost, 30.1 s, 9 throws, 7 hits, free start, reward none, 50 coins, shop: bought skin 4 for 1200, paused
level 9: index 5, mini boss, lost, 24.0 s, 5 throws, 4 hits, free start, reward none, 50 coins, no shop visit
level 10: index 5, mini boss, lost, 25.3 s, 8 throws, 4 hits, free start, reward none, 50 coins, no shop visit
autoplay: 10 levels, 5 won, 5 lost, 243.8 s of game time, 59 throws, 43 hits; 50 coins, 3 skins and 0 pets owned, 1 spin, 5 pauses, 1 shop visit
)"},
    {"--seed 42 --level 3 --levels 6",
     R"(level 1: index 3, enemy, lost, 21.0 s, 2 throws, 1 hits, skill start, reward none, 0 coins, shop: bought pet 1 by video
level 2: index 3, enemy, won, 33.4 s, 8 throws, 6 hits, free start, reward +50 next, 50 coins, shop: nothing
level 3: index 4, enemy, won, 45.8 s, 11 throws, 6 hits, free start, reward +50 next, spin skin, 100 coins, no shop visit
level 4: index 5, mini boss, lost, 37.4 s, 3 throws, 2 hits, two-bomb start, reward none, 100 coins, no shop visit
level 5: index 5, mini boss, won, 27.0 s, 9 throws, 8 hits, two-bomb start, reward +50 next, 150 coins, no shop visit
level 6: index 6, enemy, lost, 17.2 s, 5 throws, 3 hits, two-bomb start, reward none, 150 coins, no shop visit
autoplay: 6 levels, 3 won, 3 lost, 181.7 s of game time, 38 throws, 26 hits; 150 coins, 2 skins and 1 pet owned, 1 spin, 0 pauses, 2 shop visits
)"},
    {"--seed 11 --level 9 --levels 3",
     R"(level 1: index 9, boss, won, 88.2 s, 15 throws, 15 hits, free start, reward +150 video, spin +2000, 2150 coins, shop: nothing, paused
level 2: index 0, enemy, won, 17.8 s, 3 throws, 2 hits, skill start, reward +150 video, 2300 coins, no shop visit
level 3: index 1, enemy, won, 15.0 s, 4 throws, 3 hits, two-bomb start, reward +150 video, 2450 coins, no shop visit, paused
autoplay: 3 levels, 3 won, 0 lost, 120.9 s of game time, 22 throws, 20 hits; 2450 coins, 1 skin and 0 pets owned, 1 spin, 2 pauses, 1 shop visit
)"},
    {"--seed 2024 --level 17 --levels 5",
     R"(level 1: index 7, enemy, lost, 16.0 s, 2 throws, 2 hits, skill start, reward none, 0 coins, shop: tried pet 1, paused
level 2: index 7, enemy, won, 17.5 s, 6 throws, 6 hits, two-bomb start, reward +50 next, 50 coins, no shop visit
level 3: index 8, enemy, lost, 8.9 s, 2 throws, 2 hits, two-bomb start, reward none, 50 coins, no shop visit
level 4: index 8, enemy, lost, 15.7 s, 4 throws, 2 hits, free start, reward none, 50 coins, shop: nothing
level 5: index 8, enemy, lost, 26.7 s, 7 throws, 5 hits, free start, reward none, 50 coins, shop: nothing
autoplay: 5 levels, 1 won, 4 lost, 84.8 s of game time, 21 throws, 17 hits; 50 coins, 1 skin and 0 pets owned, 0 spins, 1 pause, 3 shop visits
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
1,enemy,0,11896831165054609744,1,1,23.750,4,3,0
1,enemy,1,16949110861576774251,1,1,20.767,5,3,0
2,enemy,0,5351362947991257683,1,1,17.383,5,4,0
2,enemy,1,8685252407396964,1,1,27.783,5,4,2
3,enemy,0,9920457042766249448,1,1,34.567,9,6,2
3,enemy,1,1687699629674756242,1,1,25.783,11,6,1
4,enemy,0,5090437456019450616,1,0,19.600,2,2,5
4,enemy,1,9601201711496447842,1,1,22.517,9,6,0
5,mini boss,0,16972310651596136125,1,1,45.067,12,8,4
5,mini boss,1,12342153045641215270,1,0,25.517,7,5,5
6,enemy,0,13942901723064559826,1,0,21.233,3,2,5
6,enemy,1,14167685941929504932,1,1,36.783,8,6,4
7,enemy,0,4864211785349647905,1,1,40.567,11,6,3
7,enemy,1,3481527268574325881,1,0,19.583,3,2,5
8,enemy,0,14410183867114662580,1,0,22.100,7,3,5
8,enemy,1,15129179792057709158,1,0,13.667,3,3,5
9,boss,0,9218863004366371649,1,1,81.050,15,15,2
9,boss,1,14796208488614262693,1,1,54.583,16,15,4
)");
}

}  // namespace
}  // namespace app
