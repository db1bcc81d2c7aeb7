// A phone's notch, given with --notch, keeps the HUD clear of the top of the
// screen: the level caption that sits in the top row moves below it.
#include <gtest/gtest.h>

#include <string>

#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using testing::Picture;
using testing::RunGame;

// White caption pixels in the rows [top, bottom) of the caption's columns.
int CaptionPixels(const Picture& p, int top, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = p.width() * 26 / 100; x < p.width() * 62 / 100; ++x) {
      const Uint8* c = p.At(x, y);
      if (c[0] > 235 && c[1] > 235 && c[2] > 235) ++n;
    }
  }
  return n;
}

TEST(NotchScreenshot, HudStaysBelowTheNotch) {
  engine::testing::TempDir temp;
  auto shoot = [&](const std::string& name, const std::string& extra) {
    const std::string file = temp.File(name + ".png");
    const testing::Outcome run = RunGame("--data-dir '" + temp.File(name) + "' --screenshot '" + file +
                                             "' --after 6 --autoplay --level 2 --seed 3 --size 1080x1920 " + extra,
                                         "-u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Picture(file);
  };
  const Picture plain = shoot("plain", "");
  const Picture notched = shoot("notched", "--notch 240");
  ASSERT_TRUE(plain.valid());
  ASSERT_TRUE(notched.valid());

  EXPECT_GT(CaptionPixels(plain, 0, 200), 800);
  EXPECT_LT(CaptionPixels(notched, 0, 240), 50);
  EXPECT_GT(CaptionPixels(notched, 240, 440), 800);
}

}  // namespace
}  // namespace app
