/*
 * Tests the level manager's state machine as its subscribers see it. The subscribers write into
 * one shared journal, so a test can compare which notifications arrived and in what order across
 * all of them. Transitions are called directly, and then the journal, the state or the time scale
 * is read; frames are ticked only where time, destruction or the delayed prepare step matters. The
 * last test uses no fixture, because each screen size needs a runtime of its own.
 */
#include "game/session/on_game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/config/remote_config.h"
#include "support/fight_session.h"

namespace {

using game_testing::RecordingSubscriber;
using Journal = std::vector<std::string>;

struct OnGameManagerTest : game_testing::SessionFixture {
  Journal journal;
  engine::CaptureSink log;

  // The name also becomes the prefix of the journal entries. Registration happens at once, so the
  // order of Subscribe calls is the order of notification.
  RecordingSubscriber& Subscribe(const std::string& name) {
    auto& s = rt.CreateObject(name).AddComponent<RecordingSubscriber>(journal, name);
    manager->AddSubcriber(s);
    return s;
  }
};

// The level's state machine: every transition it takes reaches each
// subscriber in the order they registered.
TEST_F(OnGameManagerTest, TransitionsReachSubscribersInOrder) {
  EXPECT_EQ(manager->game_State, GAME_STATE::GAME_COMPLETE);  // no level running yet
  Subscribe("hud");
  Subscribe("player");

  manager->GameStart();
  manager->GamePause();
  manager->GameResume();
  manager->GameOver();
  EXPECT_EQ(journal, (Journal{"hud.start", "player.start", "hud.pause", "player.pause", "hud.resume", "player.resume",
                              "hud.over", "player.over"}));
  EXPECT_EQ(manager->game_State, GAME_STATE::GAME_OVER);
}

// Which transitions are ignored from which state: an ignored one changes
// nothing and tells nobody, the time scale included.
TEST_F(OnGameManagerTest, GuardsIgnoreRepeatedAndLateTransitions) {
  Subscribe("s");
  using Transition = void (*)(OnGameManager&);
  const Transition start = [](OnGameManager& m) { m.GameStart(); };
  const Transition pause = [](OnGameManager& m) { m.GamePause(); };
  const Transition resume = [](OnGameManager& m) { m.GameResume(); };
  const Transition revival = [](OnGameManager& m) { m.GameRevival(); };
  const Transition over = [](OnGameManager& m) { m.GameOver(); };
  const Transition completed = [](OnGameManager& m) { m.GameCompleted(); };
  struct Step {
    Transition transition;
    GAME_STATE after;
    bool heard;
    float timeScale;
  };
  // The rows run one after another on the same manager, so each starts from the state the row
  // before left: inserting or moving one changes what later rows test. `completed` appears three
  // times but is taken once, which is why the stored level ends at 1.
  const Step steps[] = {
      {start, GAME_STATE::GAME_PLAY, true, 1.0f},
      {resume, GAME_STATE::GAME_PLAY, false, 1.0f},  // already playing
      {pause, GAME_STATE::GAME_PAUSE, true, 0.0f},
      {pause, GAME_STATE::GAME_PAUSE, false, 0.0f},  // already paused
      {resume, GAME_STATE::GAME_PLAY, true, 1.0f},
      {revival, GAME_STATE::GAME_REVIVAL, true, 1.0f},
      {revival, GAME_STATE::GAME_REVIVAL, false, 1.0f},
      {completed, GAME_STATE::GAME_COMPLETE, true, 1.0f},
      {over, GAME_STATE::GAME_COMPLETE, false, 1.0f},  // the level is over
      {completed, GAME_STATE::GAME_COMPLETE, false, 1.0f},
      {start, GAME_STATE::GAME_PLAY, true, 1.0f},  // no guard
      {start, GAME_STATE::GAME_PLAY, true, 1.0f},
      {over, GAME_STATE::GAME_OVER, true, 1.0f},
      {completed, GAME_STATE::GAME_OVER, false, 1.0f},
  };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(n++);
    // Leaves just this step's notifications to count; with one subscriber that is 1 or 0.
    journal.clear();
    step.transition(*manager);
    EXPECT_EQ(manager->game_State, step.after);
    EXPECT_EQ(journal.size(), step.heard ? 1u : 0u);
    EXPECT_EQ(rt.clock().timeScale(), step.timeScale);
  }
  EXPECT_EQ(user->CurrentLevel(), 1);  // completed once
}

TEST_F(OnGameManagerTest, StartRestartsThePlayClock) {
  rt.Tick(1.0);
  manager->GameStart();
  // The start time comes from the game clock: 1 s after the first tick, then 1 + 2 = 3 s at the
  // second start. That start also clears the money, set to 7 in between so that the reset shows.
  EXPECT_FLOAT_EQ(manager->startTime, 1.0f);
  manager->gameMoneyEarned = 7;
  rt.Tick(2.0);
  manager->GameStart();
  EXPECT_FLOAT_EQ(manager->startTime, 3.0f);
  EXPECT_EQ(manager->gameMoneyEarned, 0);
}

// The list keeps duplicates and one removal takes out one entry, so each AddSubcriber needs its
// own RemoveSubcriber.
TEST_F(OnGameManagerTest, SubscribedTwiceHearsTwice) {
  RecordingSubscriber& s = Subscribe("s");
  manager->AddSubcriber(s);
  manager->GamePause();
  EXPECT_EQ(journal, (Journal{"s.pause", "s.pause"}));
  manager->RemoveSubcriber(s);  // the first of the two
  journal.clear();
  manager->GameResume();
  EXPECT_EQ(journal, (Journal{"s.resume"}));
}

// A subscriber that is gone is skipped; one that leaves or joins while a
// notification runs does not upset it.
TEST_F(OnGameManagerTest, NotificationsSurviveSubscribersComingAndGoing) {
  RecordingSubscriber& gone = Subscribe("gone");
  Subscribe("a");
  // Destroyed without RemoveSubcriber; the tick lets the destruction take effect, and the manager
  // has to skip the entry by itself.
  rt.Destroy(gone.sceneObject());
  rt.Tick(kFrame);

  struct Leaver : engine::ScriptComponent, IGameSubscriber {
    OnGameManager* manager = nullptr;
    engine::Runtime* runtime = nullptr;
    Journal* journal = nullptr;
    void GamePrepare() override {}
    void GameStart() override {}
    void GameRevival() override {}
    void GamePause() override {
      journal->push_back("leaver.pause");
      // Changes the subscriber list from inside the notification. If the manager walked the live
      // list by index, removing this entry would make it pass over `b`, and the entry added at the
      // end would be called again. Instead `b` still hears the pause, and the leaver moves behind
      // it for the resume.
      manager->RemoveSubcriber(*this);
      manager->AddSubcriber(*this);  // joins again: hears the next one only
    }
    void GameResume() override { journal->push_back("leaver.resume"); }
    void GameOver() override {}
    void GameCompleted() override {}
  };
  auto& leaver = rt.CreateObject("leaver").AddComponent<Leaver>();
  leaver.manager = manager;
  leaver.journal = &journal;
  manager->AddSubcriber(leaver);
  Subscribe("b");

  manager->GamePause();
  EXPECT_EQ(journal, (Journal{"a.pause", "leaver.pause", "b.pause"}));
  journal.clear();
  manager->GameResume();
  EXPECT_EQ(journal, (Journal{"a.resume", "b.resume", "leaver.resume"}));
}

// Preparing: the notification waits for the next frame, then the world
// freezes at the next physics step.
TEST_F(OnGameManagerTest, PrepareNotifiesNextFrameThenFreezes) {
  Subscribe("s");
  rt.Tick(kFrame);  // the manager's first frame
  EXPECT_FALSE(manager->isLoaded);
  // A non-zero amount, so that the reset by GamePrepare shows.
  manager->CurrencyOnGame = 9;
  manager->GamePrepare();
  EXPECT_TRUE(log.Contains("----------GAME_PREPARE ON GAME MANAGER--------------"));
  EXPECT_EQ(manager->game_State, GAME_STATE::GAME_PREPARE);
  EXPECT_EQ(manager->CurrencyOnGame, 0);
  EXPECT_TRUE(manager->isLoaded);
  EXPECT_EQ(manager->EnemyRemain, 1);
  EXPECT_TRUE(journal.empty());
  rt.Tick(kFrame);
  EXPECT_EQ(journal, (Journal{"s.prepare"}));
  EXPECT_EQ(rt.clock().timeScale(), 1.0f);
  rt.Tick(kFrame);
  EXPECT_EQ(rt.clock().timeScale(), 0.0f);
}

// The camera widens on screens taller than 16:9 only.
TEST(OnGameManagerScreen, FieldOfViewFollowsTheAspectRatio) {
  struct Case {
    int width, height;
    float fov;
  };
  // 45 is the angle set below, so the first two cases show it left alone, the first of them
  // exactly at 16:9. The tall ones fit 60 + 30 * (height / width - 16 / 9): 2340 / 1080 is 2.1667,
  // which gives 71.67, and 1600 / 720 is 2.2222, which gives 73.33.
  for (const Case c :
       {Case{1080, 1920, 45.0f}, Case{1080, 1080, 45.0f}, Case{1080, 2340, 71.666f}, Case{720, 1600, 73.333f}}) {
    engine::RuntimeOptions options;
    options.device.screenWidth = c.width;
    options.device.screenHeight = c.height;
    engine::Runtime rt(std::move(options));
    engine::ConstructionScope scope(rt);
    auto& camera = rt.CreateObject("camera").AddComponent<engine::Camera>();
    camera.SetFieldOfView(45.0f);
    auto& manager = rt.CreateObject("manager").AddComponent<OnGameManager>();
    manager.cameraInGame = &camera;
    manager.CaculateScreen();
    EXPECT_NEAR(camera.fieldOfView(), c.fov, 0.01f) << c.width << " x " << c.height;
  }
}

}  // namespace
