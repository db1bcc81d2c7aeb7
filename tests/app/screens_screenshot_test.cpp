// What a player sees around the fight, checked on screenshots the game takes
// of itself at 1080 x 1920: the home screen, and the loading screen with its
// bar part way, both under the title.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using testing::Count;
using testing::Picture;
using testing::Region;
using testing::RunGame;

bool PlayGreen(int r, int g, int b) { return g > 170 && r < 100 && b < 130; }
bool LevelOrange(int r, int g, int b) { return r > 230 && g > 100 && g < 160 && b < 70; }
bool Blueish(int r, int g, int b) { return b > g + 20 && g > r + 15 && b > 110; }  // the figure's first skin
bool BarYellow(int r, int g, int b) { return r > 230 && g > 180 && b < 100; }
bool Backdrop(int r, int g, int b) { return r < 50 && g < 60 && b > 60 && b < 100; }
// The title logo: cream letters in a dark outline on a warm orange plate.
bool TitleLetters(int r, int g, int b) { return r > 240 && g > 232 && b > 190 && b < 240; }
bool TitleOutline(int r, int g, int b) { return r < 100 && g < 64 && b < 48 && r > g && g > b; }
bool TitlePlate(int r, int g, int b) { return r > 220 && g > 120 && g < 200 && b < 100; }

// The logo somewhere in `region`: its letters, their outline and its plate.
void ExpectTitle(const Picture& shot, Region region) {
  EXPECT_GT(Count(shot, region, TitleLetters), 8000) << "the title's letters";
  EXPECT_GT(Count(shot, region, TitleOutline), 4000) << "their outline";
  EXPECT_GT(Count(shot, region, TitlePlate), 40000) << "the title's plate";
}

class ScreensScreenshot : public ::testing::Test {
 protected:
  Picture Shoot(const std::string& scene, double after) {
    const std::string file = temp.File(scene + ".png");
    const testing::Outcome run = RunGame("--data-dir '" + temp.File("data") + "' --scene " + scene + " --screenshot '" +
                                             file + "' --after " + std::to_string(after),
                                         "-u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Picture(file);
  }
  engine::testing::TempDir temp;
};

TEST_F(ScreensScreenshot, TheHomeScreenShowsTheTitleTheFigureTheLevelAndPlay) {
  const Picture shot = Shoot("Home", 2.0);
  ASSERT_TRUE(shot.valid());
  EXPECT_GT(Count(shot, {0.25f, 0.78f, 0.75f, 0.92f}, PlayGreen), 80000) << "the play button";
  ExpectTitle(shot, {0.15f, 0.08f, 0.85f, 0.22f});
  EXPECT_GT(Count(shot, {0.3f, 0.23f, 0.7f, 0.31f}, LevelOrange), 20000) << "the level plate";
  EXPECT_GT(Count(shot, {0.3f, 0.45f, 0.7f, 0.72f}, Blueish), 30000) << "the figure";
}

// 0.3 s into the change to a level: past the loader's half, short of full.
TEST_F(ScreensScreenshot, TheLoadingScreenCoversAllUnderTheTitleWithTheBarPartWay) {
  const Picture shot = Shoot("Game", 0.3);
  ASSERT_TRUE(shot.valid());
  EXPECT_GT(Count(shot, {0, 0, 1, 1}, Backdrop), 1500000) << "the backdrop";
  ExpectTitle(shot, {0.0f, 0.25f, 1.0f, 0.42f});
  const Region bar{0.15f, 0.555f, 0.85f, 0.57f};
  const int filled = Count(shot, bar, BarYellow);
  const int barPixels = static_cast<int>(0.7f * shot.width()) * static_cast<int>(0.015f * shot.height());
  EXPECT_GT(filled, barPixels / 2);
  EXPECT_LT(filled, barPixels * 9 / 10);
}

}  // namespace
}  // namespace app
