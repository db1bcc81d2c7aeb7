#include "app/autoplay_bot.h"

#include <gtest/gtest.h>

#include "app/level_end_presser.h"
#include "app/level_flow.h"
#include "content/scenes.h"
#include "engine/runtime/runtime.h"
#include "game/data/user_data_constants.h"
#include "platform/ads/simulated_ad_network.h"
#include "tests/engine/support/temp_dir.h"

namespace {

struct BotRun {
  std::vector<app::LevelFlow::LevelResult> results;
  bool finished = false;
};

// Plays `levels` levels from level index `start` with the bot, headless, in
// 60 frames a second of game time: from the start scene through the home
// screen, whose play button the bot presses, and from level to level through
// the level-end popups, whose buttons the presser beside it presses.
BotRun Play(int levels, int start, std::uint64_t seed, bool videos = true) {
  engine::testing::TempDir data;  // the start scene's services keep files there
  engine::RuntimeOptions options;
  options.seed = seed;
  options.device.dataFolder = data.path().string();
  engine::Runtime rt(std::move(options));
  rt.prefs().SetInt(USER_DATA::CurrentLevel, start);
  content::RegisterContent(rt);
  platform::SimulatedAdNetwork::Of(rt)->behaviour.rewardedReady = videos;
  EXPECT_TRUE(rt.scenes().Load(content::kStartScene));
  BotRun run;
  engine::SceneObject& holder = rt.CreateObject("Autoplay");
  holder.KeepAcrossScenes();
  auto& flow = holder.AddComponent<app::LevelFlow>(levels, nullptr, [&] { run.finished = true; });
  holder.AddComponent<app::AutoplayBot>(flow, seed);
  holder.AddComponent<app::LevelEndPresser>(seed);
  for (int frame = 0; frame < 60 * 60 * 10 && !run.finished; ++frame) rt.Tick(1.0 / 60.0);
  run.results = flow.results();
  return run;
}

TEST(AutoplayBot, PlaysLevelsThroughTheRealComponents) {
  const BotRun run = Play(2, 0, 7);
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.results.size(), 2u);
  for (const auto& r : run.results) {
    EXPECT_GT(r.throws, 0);
    EXPECT_GT(r.seconds, 1.0);
    EXPECT_EQ(r.kind, "enemy");
  }
  // A won level moves on; a lost one is played again.
  EXPECT_EQ(run.results[1].index, run.results[0].won ? 1 : 0);
}

TEST(AutoplayBot, TheSameSeedPlaysTheSameGame) {
  const BotRun a = Play(1, 3, 42);
  const BotRun b = Play(1, 3, 42);
  ASSERT_EQ(a.results.size(), 1u);
  ASSERT_EQ(b.results.size(), 1u);
  EXPECT_EQ(a.results[0].won, b.results[0].won);
  EXPECT_EQ(a.results[0].throws, b.results[0].throws);
  EXPECT_EQ(a.results[0].hits, b.results[0].hits);
  EXPECT_DOUBLE_EQ(a.results[0].seconds, b.results[0].seconds);
  EXPECT_EQ(a.results[0].start, b.results[0].start);
}

// The bot takes its start on the loadout popup like a player: always the free
// one when no video can be shown, and now and then a video start otherwise.
TEST(AutoplayBot, ChoosesItsStartOnTheLoadoutPopup) {
  struct Case {
    bool videos;
    std::uint64_t seed;
  };
  for (const Case c : {Case{false, 5}, Case{true, 1}}) {
    const BotRun run = Play(4, 0, c.seed, c.videos);
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.results.size(), 4u);
    int videoStarts = 0;
    for (const auto& r : run.results) {
      EXPECT_TRUE(r.start == "free" || r.start == "two-bomb" || r.start == "skill") << r.start;
      videoStarts += r.start == "free" ? 0 : 1;
    }
    if (c.videos) {
      EXPECT_GT(videoStarts, 0);
      EXPECT_LT(videoStarts, 4);
    } else {
      EXPECT_EQ(videoStarts, 0);
    }
  }
}

}  // namespace
