// The README's pictures, made as a reader would make them: scripts/gallery
// on a fresh data folder, each picture then checked for what its screen
// shows, so a picture never shows a blank or the wrong screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using testing::Count;
using testing::Picture;
using testing::Region;

// Regions are fractions of the picture's width and height, in the order left, top, right, bottom,
// so this one takes in the full frame.
constexpr Region kWhole{0, 0, 1, 1};

// Colours of the game's art, by what they belong to; shading keeps the hue.
bool TitleLetters(int r, int g, int b) { return r > 240 && g > 232 && b > 190 && b < 240; }
bool PlayGreen(int r, int g, int b) { return g > 170 && r < 100 && b < 130; }
bool Goblin(int r, int g, int b) { return g > r + 25 && g > b + 50 && r > 70 && g < 200; }
bool Grass(int r, int g, int b) { return g > r + 10 && g > b + 20 && g > 90; }
bool Robe(int r, int g, int b) { return b > g + 40 && r > g + 20 && g < 80; }
bool Gold(int r, int g, int b) { return r > 200 && g > 150 && b < 90; }
// The r - b window keeps to a warm off-white: (240, 230, 215) passes with 25, while pure white
// gives 0 and fails.
bool CellPlate(int r, int g, int b) { return r > 225 && g > 220 && b > 200 && r - b > 10 && r - b < 35; }
bool Ember(int r, int g, int b) { return r > 170 && g > 70 && g < 130 && b < 70; }
// Honey is judged by the steps between channels: (200, 150, 100) passes with steps of 50 and 50,
// but a grey of any brightness fails.
bool Honey(int r, int g, int b) { return r > 150 && r - g > 25 && r - g < 70 && g - b > 25 && b < 130; }
bool Blueish(int r, int g, int b) { return b > g + 20 && g > r + 25 && b > 110; }
bool Paper(int r, int g, int b) { return r > 240 && g > 235 && b > 220; }
// Green stays below 170 here and above 190 in WheelYellow, so no pixel can count for both of the
// wheel's colours.
bool WheelOrange(int r, int g, int b) { return r > 230 && g > 110 && g < 170 && b < 80; }
bool WheelYellow(int r, int g, int b) { return r > 230 && g > 190 && b < 110; }
bool Dark(int r, int g, int b) { return r < 70 && g < 70 && b < 80; }

// Coarse colours of a picture: a blank or one-colour frame has one or two.
int Colours(const Picture& p) {
  std::set<int> seen;
  // Every fourth pixel each way is enough: a 540 x 960 picture gives 135 x 240 samples.
  for (int y = 0; y < p.height(); y += 4) {
    for (int x = 0; x < p.width(); x += 4) {
      const Uint8* c = p.At(x, y);
      // Each channel falls into one of 8 steps of 32, and the three make one number from 0 to 511:
      // (255, 128, 0) gives 7 * 64 + 4 * 8 + 0 = 480. Slight shading within a step adds no new
      // colour.
      seen.insert((c[0] / 32) * 64 + (c[1] / 32) * 8 + c[2] / 32);
    }
  }
  return static_cast<int>(seen.size());
}

struct Mark {
  const char* what;
  Region region;
  std::function<bool(int, int, int)> match;
  // An absolute count, so it is tied to the picture's size: the play region is about 270 x 134
  // pixels, some 36,000, and its 20000 asks for over half of them.
  int atLeast;
};

TEST(Gallery, TheScriptDrawsEveryScreenTheReadmeShows) {
  engine::testing::TempDir temp;
  const std::string out = temp.File("gallery");
  const std::string command = "PEBBLEMOOR='" + testing::Binary() + "' '" + std::string(PM_SOURCE_DIR) +
                              "/scripts/gallery' --out '" + out + "' --data '" + temp.File("data") + "' 2>&1";
  // The command's own 2>&1 comes before >/dev/null, so error messages still reach the test's
  // output while ordinary output is dropped. A failed script ends the test here, before any
  // picture is read.
  ASSERT_EQ(std::system(("env -u DISPLAY -u WAYLAND_DISPLAY " + command + " >/dev/null").c_str()), 0) << command;

  const struct {
    const char* name;
    std::vector<Mark> marks;
  } screens[] = {
      {"home",
       {{"the title", {0.15f, 0.08f, 0.85f, 0.22f}, TitleLetters, 1200},
        {"play", {0.25f, 0.78f, 0.75f, 0.92f}, PlayGreen, 20000},
        {"the figure", {0.3f, 0.4f, 0.7f, 0.72f}, Blueish, 5000}}},
      {"fight",
       {{"the arena", kWhole, Grass, 150000},
        {"the goblins", {0.1f, 0.2f, 0.9f, 0.4f}, Goblin, 1500},
        {"the player", {0.3f, 0.45f, 0.95f, 0.7f}, Blueish, 1500}}},
      {"boss",
       {{"the boss's robe", {0.25f, 0.05f, 0.75f, 0.35f}, Robe, 3000},
        {"its crown", {0.3f, 0.05f, 0.7f, 0.2f}, Gold, 300}}},
      {"shop-skins",
       {{"the cells", {0.0f, 0.5f, 1.0f, 0.8f}, CellPlate, 20000},
        {"skin 1's icon", {0.25f, 0.5f, 0.5f, 0.65f}, Ember, 150}}},
      {"shop-pets",
       {{"the cells", {0.0f, 0.5f, 1.0f, 0.8f}, CellPlate, 10000},
        {"the pup's icon", {0.0f, 0.5f, 0.3f, 0.65f}, Honey, 300}}},
      {"win",
       {{"the claim", {0.2f, 0.6f, 0.8f, 0.8f}, PlayGreen, 8000},
        {"the cheering figure", {0.25f, 0.3f, 0.75f, 0.65f}, Blueish, 4000}}},
      {"spin",
       {{"the wheel's orange", {0.1f, 0.15f, 0.9f, 0.7f}, WheelOrange, 15000},
        {"and its yellow", {0.1f, 0.15f, 0.9f, 0.7f}, WheelYellow, 15000}}},
      {"pause",
       {{"the window", {0.15f, 0.1f, 0.85f, 0.8f}, Paper, 60000},
        {"the dimmed level", {0.0f, 0.85f, 1.0f, 0.9f}, Dark, 5000}}},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.name);
    // The name is also the picture's file name, so it must match what the script writes. An
    // unreadable picture ends the whole test; a missed mark lets the remaining checks run.
    const Picture shot(out + "/" + screen.name + ".png");
    ASSERT_TRUE(shot.valid());
    EXPECT_EQ(shot.width(), 540);
    EXPECT_EQ(shot.height(), 960);
    EXPECT_GT(Colours(shot), 24) << "not blank";
    for (const Mark& mark : screen.marks) EXPECT_GE(Count(shot, mark.region, mark.match), mark.atLeast) << mark.what;
  }
}

}  // namespace
}  // namespace app
