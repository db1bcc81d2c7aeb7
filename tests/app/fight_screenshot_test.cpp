// What a player must see in the fight, checked on screenshots the game takes
// of itself with the autoplay bot at 1080 x 1920: the arena, each character,
// the HUD's text, and on the boss level a cast in progress.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/data/level_cycle.h"
#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using testing::Count;
using testing::Picture;
using testing::Region;
using testing::RunGame;

// Shaded surfaces keep their hue: test the channels' order and spread.
bool Blueish(int r, int g, int b) { return b > g + 20 && g > r + 25 && b > 110; }          // the first skin
bool Reddish(int r, int g, int b) { return r > 190 && g < 120 && b < 110 && r > g + 90; }  // enemy health
bool Purple(int r, int g, int b) { return b > g + 25 && r > g + 15 && g < 90; }            // the boss
bool Orange(int r, int g, int b) { return r > 200 && g > 80 && g < 170 && b < 80; }        // a skill strike
bool Grass(int r, int g, int b) { return g > r + 10 && g > b + 20 && g > 90; }             // the floor
bool White(int r, int g, int b) { return r > 235 && g > 235 && b > 235; }

constexpr Region kWhole{0, 0, 1, 1};
constexpr Region kArenaFar{0.05f, 0.12f, 0.95f, 0.45f};  // the enemies' side
constexpr Region kArenaNear{0.0f, 0.40f, 1.0f, 0.72f};   // the player's side
constexpr Region kCaption{0.26f, 0.01f, 0.62f, 0.08f};   // "Level N", top row
constexpr Region kHint{0.05f, 0.10f, 0.95f, 0.165f};     // the first level's caption, in the sky
constexpr Region kScene{0.0f, 0.15f, 1.0f, 0.70f};       // below the top bar, above the joystick and skills

// Straight to the level (--scene Game): its change takes this long of game
// time before the level starts.
constexpr double kLoadingSeconds = 1.2;

class FightScreenshot : public ::testing::Test {
 protected:
  // A shot `inLevel` seconds of game time into the level, on the data folder
  // named `data` (the same one, so far, unless told).
  Picture Shoot(int level, double inLevel, const std::string& size = "1080x1920", const std::string& data = "data") {
    const double after = kLoadingSeconds + inLevel;
    const std::string file = temp.File("level" + std::to_string(level) + "-" + std::to_string(++shots) + ".png");
    const testing::Outcome run =
        RunGame("--data-dir '" + temp.File(data) + "' --screenshot '" + file + "' --after " + std::to_string(after) +
                    " --scene Game --autoplay --level " + std::to_string(level) + " --seed 3 --size " + size,
                "-u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Picture(file);
  }
  engine::testing::TempDir temp;
  int shots = 0;
};

TEST_F(FightScreenshot, AnEnemyLevelShowsTheArenaBothSidesAndTheHud) {
  const Picture shot = Shoot(2, 1.5);  // two enemies, before either is hit
  ASSERT_TRUE(shot.valid());
  ASSERT_EQ(shot.width(), 1080);
  EXPECT_GT(Count(shot, kWhole, Grass), 600000);
  EXPECT_GT(Count(shot, kArenaNear, Blueish), 4000) << "the player";
  EXPECT_GT(Count(shot, kArenaFar, Reddish), 300) << "the enemies' health bars";
  EXPECT_GT(Count(shot, kCaption, White), 800) << "the level caption";
}

TEST_F(FightScreenshot, TheBossLevelShowsTheBossMidCast) {
  const Picture shot = Shoot(kBossLevelIndex, 8.0);
  ASSERT_TRUE(shot.valid());
  EXPECT_GT(Count(shot, kWhole, Grass), 600000);
  EXPECT_GT(Count(shot, kArenaFar, Purple), 8000) << "the boss";
  EXPECT_GT(Count(shot, kArenaNear, Blueish), 4000) << "the player";
  EXPECT_GT(Count(shot, kArenaNear, Orange), 3000) << "a skill area striking";
  EXPECT_GT(Count(shot, kCaption, White), 800) << "the level caption";
}

// A new installation's first level carries the walk-through caption; once the
// first throw is made it is stored, and the next first level has none.
TEST_F(FightScreenshot, TheFirstLevelCaptionShowsOnAFreshInstallOnly) {
  const Picture first = Shoot(0, 1.0);  // the bot aims its first bomb
  ASSERT_TRUE(first.valid());
  EXPECT_GT(Count(first, kHint, White), 1500) << "the caption's text";
  ASSERT_TRUE(Shoot(0, 4.0).valid());  // past the first throw, on the same data folder
  const Picture again = Shoot(0, 1.0);
  ASSERT_TRUE(again.valid());
  EXPECT_LT(Count(again, kHint, White), 50);
}

// Edges are smooth: over the 3D part of a fight, the shot differs from the
// same frame drawn at twice the size and averaged down (2 x 2 pixels to
// one) by at most half of what it did when every edge was hard.
TEST_F(FightScreenshot, EdgesComeCloseToAFrameDrawnAtTwiceTheSize) {
  // Mean difference per channel, in 8-bit steps, of this shot with every
  // edge hard (measured before edges were drawn smooth).
  constexpr double kHardEdges = 0.3834;
  const Picture shot = Shoot(2, 6.8, "1080x1920", "normal");
  const Picture big = Shoot(2, 6.8, "2160x3840", "big");
  ASSERT_TRUE(shot.valid() && big.valid());
  ASSERT_EQ(big.width(), 2 * shot.width());
  double sum = 0.0;
  long samples = 0;
  for (int y = static_cast<int>(kScene.top * shot.height()); y < static_cast<int>(kScene.bottom * shot.height()); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      for (int c = 0; c < 3; ++c) {
        const int reference = big.At(2 * x, 2 * y)[c] + big.At(2 * x + 1, 2 * y)[c] + big.At(2 * x, 2 * y + 1)[c] +
                              big.At(2 * x + 1, 2 * y + 1)[c];
        sum += std::fabs(shot.At(x, y)[c] - reference / 4.0);
        ++samples;
      }
    }
  }
  const double mean = sum / static_cast<double>(samples);
  EXPECT_LE(mean, 0.5 * kHardEdges) << "mean difference " << mean;
}

}  // namespace
}  // namespace app
