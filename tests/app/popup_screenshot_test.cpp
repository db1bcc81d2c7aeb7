// What a player sees of the pause popup and the admin login, on screenshots
// the game takes of itself at 1080 x 1920 after scripted presses and typing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using testing::Count;
using testing::Outcome;
using testing::Picture;
using testing::Region;
using testing::RunGame;

bool Near(int value, int target) { return value > target - 12 && value < target + 12; }
// The dialogs' paper, and the settings buttons' green "on" disc.
bool Paper(int r, int g, int b) { return Near(r, 250) && Near(g, 244) && Near(b, 230); }
bool OnGreen(int r, int g, int b) { return Near(r, 64) && Near(g, 190) && Near(b, 96); }
bool Ink(int r, int g, int b) { return r < 110 && g < 100 && b < 90; }
// The "No video" cover over whatever button it greys.
bool CoverGrey(int r, int g, int b) { return r > 50 && r < 95 && g > 55 && g < 95 && b > 65 && b < 105; }

class PopupScreenshot : public ::testing::Test {
 protected:
  Outcome Shoot(const std::string& name, const std::string& script) {
    file = temp.File(name + ".png");
    return RunGame("--data-dir '" + temp.File("data") + "' --seed 3 --size 1080x1920 --screenshot '" + file +
                       "' --after 4 " + script,
                   "-u DISPLAY -u WAYLAND_DISPLAY");
  }
  engine::testing::TempDir temp;
  std::string file;
};

// The level started with the loadout's free start at 2 s and the pause button
// pressed at 3 s: a second later the popup has grown in over the paused
// level, both settings shown on, its buttons below.
TEST_F(PopupScreenshot, ThePausePopupStandsOverThePausedLevel) {
  const Outcome run = Shoot("pause", "--scene Game --press BtnNormalBomb@2 --press BtnPause@3");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("script: BtnPause at 3"), std::string::npos) << run.output;
  const Picture shot(file);
  ASSERT_TRUE(shot.valid());
  EXPECT_GT(Count(shot, {0.12f, 0.2f, 0.88f, 0.8f}, Paper), 400000) << "the popup's window";
  EXPECT_GT(Count(shot, {0.25f, 0.33f, 0.75f, 0.45f}, OnGreen), 20000) << "sound and vibration, on";
}

// 21 taps on the home screen's hidden admin area, then a typed password: the login panel
// shows a star per character, and neither the log nor the picture holds the
// text itself.
TEST_F(PopupScreenshot, TheAdminLoginMasksWhatIsTyped) {
  const Outcome run = Shoot("admin", "--scene Home --press BtnAdmin@2x21 --type 'Moor-Gate@3'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("typed 9 character(s) into 'IfPassword'"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Moor-Gate"), std::string::npos) << run.output;
  const Picture shot(file);
  ASSERT_TRUE(shot.valid());
  EXPECT_GT(Count(shot, {0.12f, 0.25f, 0.88f, 0.75f}, Paper), 300000) << "the popup's window";
  EXPECT_GT(Count(shot, {0.3f, 0.465f, 0.7f, 0.525f}, Ink), 400) << "the stars in the field";
}

// With the settings file's ads saying no rewarded video is ready, the
// loadout's two paid starts are greyed under their "No video" cover (and a
// scripted press on one finds it covered), while the free start shows its
// green.
TEST_F(PopupScreenshot, TheLoadoutCoversItsVideoStartsWhenNoVideoIsReady) {
  const std::string settings = temp.File("settings.json");
  std::ofstream(settings) << R"({"ads": {"rewardedReady": false}})";
  const Outcome run = Shoot("novideo", "--config '" + settings + "' --scene Game --press BtnSlotBomb@3");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("BtnSlotBomb at 3 s: covered by something else"), std::string::npos) << run.output;
  const Picture shot(file);
  ASSERT_TRUE(shot.valid());
  constexpr Region kFree{0.2f, 0.49f, 0.8f, 0.56f};
  constexpr Region kSlot{0.2f, 0.59f, 0.8f, 0.655f};
  constexpr Region kSkill{0.2f, 0.69f, 0.8f, 0.755f};
  EXPECT_GT(Count(shot, kFree, OnGreen), 60000) << "the free start";
  EXPECT_GT(Count(shot, kSlot, CoverGrey), 60000) << "the two-bomb start, covered";
  EXPECT_GT(Count(shot, kSkill, CoverGrey), 60000) << "the skill start, covered";
}

}  // namespace
}  // namespace app
