#include "app/autoplay_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "app/home_screen_presser.h"
#include "app/level_players.h"
#include "app/level_recorder.h"
#include "content/scenes.h"
#include "engine/runtime/runtime.h"
#include "game/data/data_manager.h"
#include "game/data/user_data_constants.h"
#include "platform/ads/simulated_ad_network.h"
#include "tests/engine/support/temp_dir.h"

namespace {

using Result = app::LevelRecorder::LevelResult;

struct BotRun {
  std::vector<Result> results;
  bool finished = false;
  int shopVisits = 0;
  int balance = 0;
};

// Plays `levels` levels from level index `start` with the bot and its
// pressers, headless, in 60 frames a second of game time: from the start
// scene through the home screen (and now and then its shop), from level to
// level through the level-end popups, pausing now and then on the way.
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
  app::LevelRecorder& recorder = app::AddLevelPlayers(rt, levels, true, seed, nullptr, [&] { run.finished = true; });
  for (int frame = 0; frame < 60 * 60 * 30 && !run.finished; ++frame) rt.Tick(1.0 / 60.0);
  run.results = recorder.results();
  run.shopVisits = recorder.sceneObject().GetComponent<app::HomeScreenPresser>()->visits();
  run.balance = DataManager::User().Currency();
  return run;
}

auto Fields(const Result& r) {
  return std::tuple(r.number, r.index, r.kind, r.won, r.seconds, r.throws, r.hits, r.start, r.damage, r.pauses,
                    r.rewardTaken, r.reward, r.spun, r.spinCoins, r.coins, r.shop);
}

TEST(AutoplayBot, PlaysLevelsThroughTheRealScreens) {
  const BotRun run = Play(2, 0, 7);
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.results.size(), 2u);
  for (const auto& r : run.results) {
    EXPECT_GT(r.throws, 0);
    EXPECT_GT(r.seconds, 1.0);
    EXPECT_EQ(r.kind, "enemy");
    // A won level's reward is in its record and its balance; a lost one pays none.
    EXPECT_EQ(r.won, !r.rewardTaken.empty());
    EXPECT_EQ(r.won, r.reward > 0);
  }
  // A won level moves on; a lost one is played again.
  EXPECT_EQ(run.results[1].index, run.results[0].won ? 1 : 0);
  EXPECT_EQ(run.results.back().coins, run.balance);
}

// The pressers' choices are draws of their own: the same seed plays the same
// run through every screen, to the last coin.
TEST(AutoplayBot, TheSameSeedPlaysTheSameRun) {
  const BotRun a = Play(4, 3, 42);
  const BotRun b = Play(4, 3, 42);
  ASSERT_EQ(a.results.size(), 4u);
  ASSERT_EQ(b.results.size(), 4u);
  for (std::size_t i = 0; i < a.results.size(); ++i) {
    EXPECT_EQ(Fields(a.results[i]), Fields(b.results[i])) << "level " << i + 1;
  }
  EXPECT_EQ(a.shopVisits, b.shopVisits);
  EXPECT_EQ(a.balance, b.balance);
}

// Over a dozen levels the bot does what a player does between fights: it
// looks into the shop, pauses and resumes, turns the lucky wheel after the
// fifth level, takes the plain reward and the video claim, and the coins
// add up from level to level.
TEST(AutoplayBot, OverADozenLevelsUsesEveryScreen) {
  const BotRun run = Play(12, 0, 7);
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.results.size(), 12u);
  EXPECT_GT(run.shopVisits, 0);
  auto count = [&](auto pred) { return std::count_if(run.results.begin(), run.results.end(), pred); };
  EXPECT_GT(count([](const Result& r) { return r.pauses > 0; }), 0);
  EXPECT_GT(count([](const Result& r) { return r.spun; }), 0);
  EXPECT_GT(count([](const Result& r) { return r.rewardTaken == "next"; }), 0);
  EXPECT_GT(count([](const Result& r) { return r.rewardTaken == "video"; }), 0);
  EXPECT_GT(count([](const Result& r) { return !r.shop.empty(); }), 0);
  int coins = run.results.front().coins;
  for (std::size_t i = 1; i < run.results.size(); ++i) {
    const Result& r = run.results[i];
    const int spent = r.shop.find("for ") != std::string::npos ? std::stoi(r.shop.substr(r.shop.find("for ") + 4)) : 0;
    EXPECT_EQ(r.coins, coins - spent + r.reward + r.spinCoins) << "level " << r.number << ", shop: " << r.shop;
    coins = r.coins;
  }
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
      // Without videos the claim, a video purchase and a trial never happen.
      if (!c.videos) {
        EXPECT_NE(r.rewardTaken, "video");
        EXPECT_EQ(r.shop.find("tried"), std::string::npos) << r.shop;
        EXPECT_EQ(r.shop.find("by video"), std::string::npos) << r.shop;
      }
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
