#include "game/screens/loading_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/music_player.h"
#include "platform/ads/simulated_ad_network.h"
#include "support/data_fixture.h"

namespace {

using engine::LogLevel;

// A run with the persistent music player, ad manager and loading panel, and
// two small scenes, "Home" and "Game", whose builders note when they ran.
struct LoadingPanelTest : game_testing::DataFixture {
  static constexpr double kFrame = 1.0 / 60.0;

  LoadingPanel* panel = nullptr;
  MusicPlayer* music = nullptr;
  platform::SimulatedAdNetwork* ads = platform::SimulatedAdNetwork::Of(rt);
  // Per scene: how often it was built, and the physics step count then.
  std::map<std::string, int> built;
  std::uint64_t builtAtStep = 0;

  LoadingPanelTest() {
    rt.FindObject("DataManager")->KeepAcrossScenes();
    engine::AudioMixer::Of(rt);
    for (const char* scene : {"Home", "Game"}) {
      rt.scenes().Register(scene, [this, scene](engine::Runtime& r) {
        ++built[scene];
        builtAtStep = r.clock().physicsStepCount();
        r.CreateObject(std::string(scene) + "Marker");
      });
    }
    engine::ConstructionScope scope(rt);
    engine::SceneObject& services = rt.CreateObject("Services");
    services.KeepAcrossScenes();
    engine::SceneObject& m = rt.CreateObject("MusicPlayer", &services);
    music = &m.AddComponent<MusicPlayer>();
    music->audioSource = &m.AddComponent<engine::AudioSource>();
    music->musicHome = engine::AudioClip::Make("home", std::vector<float>(48000, 0.0f));
    rt.CreateObject("AdsManager", &services).AddComponent<AdsManager>();

    engine::SceneObject& holder = rt.CreateObject("LoadingPanel");
    panel = &holder.AddComponent<LoadingPanel>();
    engine::SceneObject& screen = rt.CreateObject("LoadingCanvas");
    screen.AddComponent<engine::Canvas>();
    screen.KeepAcrossScenes();
    engine::Image& bar = rt.CreateObject("Bar", &screen).AddComponent<engine::Image>();
    bar.SetType(engine::ImageType::Filled);
    panel->canvas = &screen;
    panel->progressbar = &bar;
  }

  void Frame(double seconds = kFrame) { rt.Tick(seconds); }
  bool Covered() const { return panel->canvas->activeSelf(); }
  float Fill() const { return panel->progressbar->fillAmount(); }
  // Runs frames until the action has run, at most `limit` frames.
  void UntilDone(const int& actions, int before, int limit = 300) {
    for (int i = 0; i < limit && actions == before; ++i) Frame();
  }
};

// The common path: the music fades out, the screen is covered at once, the
// new scene replaces the old, and the action runs there once its objects
// exist. The screen stays up until the new scene says it is ready.
TEST_F(LoadingPanelTest, AChangeCoversTheScreenLoadsTheSceneAndRunsTheActionThere) {
  ASSERT_TRUE(rt.scenes().Load("Home"));
  panel->ActiveScene();
  music->SetupAudioMusic(MUSIC_TYPE::HOME);
  music->SmoothPlay(0.0f);
  ASSERT_GT(music->GetVolume(), 0.0f);

  int actions = 0;
  bool newSceneThere = false, oldSceneGone = false;
  panel->GotoScene("Game", [&] {
    ++actions;
    newSceneThere = rt.FindObject("GameMarker") != nullptr;
    oldSceneGone = rt.FindObject("HomeMarker") == nullptr;
  });
  EXPECT_TRUE(Covered());
  EXPECT_TRUE(panel->IsChangingScene());
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(music->GetVolume(), 0.0f);  // faded over 0.1 s

  UntilDone(actions, 0);
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(newSceneThere);
  EXPECT_TRUE(oldSceneGone);
  EXPECT_EQ(rt.scenes().activeScene(), "Game");
  EXPECT_EQ(Fill(), 1.0f);
  EXPECT_FALSE(panel->IsChangingScene());
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(Covered());
  panel->ActiveScene();
  EXPECT_FALSE(Covered());
  EXPECT_EQ(actions, 1);
}

// While loading the bar shows half the loader's progress (held near 0.45
// while the scene activates). Once the load is done, 50 physics steps of
// 0.02 s run the bar full, it stays full for 0.2 s of game time, and the
// action runs on the physics step after that.
TEST_F(LoadingPanelTest, TheBarFillsOverFiftyPhysicsStepsAndHoldsFullForAFifthOfASecond) {
  constexpr double kStep = 0.02;  // one physics step per frame
  int actions = 0;
  std::uint64_t actionStep = 0;
  double actionTime = 0.0;
  panel->GotoScene("Game", [&] {
    ++actions;
    actionStep = rt.clock().physicsStepCount();
    actionTime = rt.clock().time();
  });
  std::vector<float> loading;
  while (built["Game"] == 0 && loading.size() < 20) {
    Frame(kStep);
    loading.push_back(Fill());
  }
  const double builtTime = rt.clock().time();
  ASSERT_FALSE(loading.empty());
  for (float f : loading) EXPECT_LE(f, 0.45f + 1e-6f);
  EXPECT_NEAR(loading.back(), 0.45f, 1e-6f);

  std::vector<float> filling;
  while (actions == 0 && filling.size() < 200) {
    Frame(kStep);
    filling.push_back(Fill());
  }
  ASSERT_EQ(actions, 1);
  // The step of the frame after the activation (which notices it), the 50
  // counted steps, the 0.2 s hold (ten frames of 0.02 s) and the action's
  // own step.
  EXPECT_EQ(actionStep - builtAtStep, 1u + 50u + 10u + 1u);
  EXPECT_NEAR(actionTime - builtTime, (1 + 50 + 10 + 1) * kStep, 1e-6);
  EXPECT_TRUE(std::is_sorted(filling.begin(), filling.end()));
  // Full by the cap long before the timer runs out, and full through the hold.
  EXPECT_EQ(filling[filling.size() - 12], 1.0f);
}

// The bottom banner is asked for once per run, after the first change.
TEST_F(LoadingPanelTest, TheBannerIsAskedForAfterTheFirstChangeOnly) {
  Frame();  // the ad manager starts its SDK
  int actions = 0;
  panel->GotoScene("Home", [&] { ++actions; });
  EXPECT_EQ(ads->bannerRequests(), 0);
  UntilDone(actions, 0);
  EXPECT_EQ(ads->bannerRequests(), 1);
  EXPECT_TRUE(panel->isLoad);
  for (const char* scene : {"Game", "Home", "Game"}) {
    const int before = actions;
    panel->GotoScene(scene, [&] { ++actions; });
    UntilDone(actions, before);
  }
  EXPECT_EQ(actions, 4);
  EXPECT_EQ(ads->bannerRequests(), 1);
}

// A second change asked for while one runs (a double tap on Play) is
// refused: the scene loads once and one action runs. Once the first change
// is over, a new one is taken again.
TEST_F(LoadingPanelTest, AChangeAskedForWhileOneRunsIsRefused) {
  engine::CaptureSink log;
  int first = 0, second = 0;
  panel->GotoScene("Game", [&] { ++first; });
  panel->GotoScene("Game", [&] { ++second; });
  for (int i = 0; i < 40; ++i) Frame();  // the bar is filling now
  panel->GotoScene("Home", [&] { ++second; });
  UntilDone(first, 0);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(built["Game"], 1);
  EXPECT_EQ(built["Home"], 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "already changing scene"), 2);

  panel->GotoScene("Home", [&] { ++second; });
  UntilDone(second, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(rt.scenes().activeScene(), "Home");
}

// Nothing to go to, or nothing to do there: an error that names it, and the
// run stays as it was (scene, screen, music).
TEST_F(LoadingPanelTest, AnUnknownSceneOrAMissingActionChangesNothing) {
  ASSERT_TRUE(rt.scenes().Load("Home"));
  panel->ActiveScene();
  music->SetupAudioMusic(MUSIC_TYPE::HOME);
  music->SmoothPlay(0.0f);
  const float volume = music->GetVolume();
  struct Case {
    std::string scene;
    LoadingPanel::Action action;
    std::string error;
  };
  const Case cases[] = {
      {"Nowhere", [] {}, "there is no scene named 'Nowhere'; staying on 'Home'"},
      {"Game", nullptr, "no action given for the change to 'Game'"},
  };
  for (const Case& c : cases) {
    engine::CaptureSink log;
    panel->GotoScene(c.scene, c.action);
    EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1) << c.scene;
    EXPECT_FALSE(Covered()) << c.scene;
    EXPECT_FALSE(panel->IsChangingScene()) << c.scene;
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(rt.scenes().activeScene(), "Home") << c.scene;
    EXPECT_EQ(built["Game"], 0) << c.scene;
    EXPECT_EQ(music->GetVolume(), volume) << c.scene;
  }
}

}  // namespace
