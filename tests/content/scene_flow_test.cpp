// The three scenes as the game moves between them: the start scene's
// loading screen, the home screen with its figure, buttons and top bar, and
// the level, each change through the loading panel.
#include <gtest/gtest.h>

#include <string>

#include "content/item_looks.h"
#include "content/scenes.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/music_player.h"
#include "game/actors/player_modelling.h"
#include "game/data/items/global_config.h"
#include "game/data/user_data_constants.h"
#include "game/screens/home_panel.h"
#include "game/screens/loading_panel.h"
#include "game/screens/scene_changes.h"
#include "game/screens/top_ui.h"
#include "game/session/on_game_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/haptics/haptics.h"
#include "support/whole_game.h"

namespace {

using engine::LogLevel;

struct SceneFlow : content_testing::WholeGame {
  void Start(int level = 0) {
    rt.prefs().SetInt(USER_DATA::CurrentLevel, level);
    content::RegisterContent(rt);
    ASSERT_TRUE(rt.scenes().Load(content::kStartScene));
  }
  bool OnHomeScreen() { return rt.scenes().activeScene() == "Home" && HomePanel::Exists() && !Loading().IsShown(); }
  LoadingPanel& Loading() { return LoadingPanel::Instance(); }
  HomePanel& Home() { return HomePanel::Instance(); }
  PlayerModelling& Figure() { return *Home().playerModelling.get(); }
  bool FigureShown() { return Figure().sceneObject().activeInHierarchy(); }
};

// Start-up: the start scene is a loading screen until the configuration has
// loaded and the change to "Home" is under way; the home screen uncovers
// itself on its first frame with the settings button only, and the change's
// action (1.2 s on) fades the home music in over 0.5 s. The banner is asked
// for then, once.
TEST_F(SceneFlow, StartUpGoesThroughTheLoadingScreenToTheHomeScreen) {
  Start();
  EXPECT_TRUE(Loading().IsShown());
  ASSERT_TRUE(Until([&] { return OnHomeScreen(); }));
  EXPECT_TRUE(Loading().IsChangingScene());  // the bar runs on behind the home screen
  TopUI& bar = TopUI::Instance();
  EXPECT_TRUE(bar.btnSetting->sceneObject().activeSelf());
  EXPECT_FALSE(bar.btnPause->sceneObject().activeSelf());
  EXPECT_EQ(Home().txtLevel->text(), "1");
  EXPECT_TRUE(FigureShown());

  MusicPlayer& music = MusicPlayer::Instance();
  ASSERT_TRUE(Until([&] { return !Loading().IsChangingScene(); }, 2.0));
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.audioSource->clip(), music.musicHome);
  EXPECT_LT(music.GetVolume(), 0.2f);
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_GT(music.GetVolume(), 0.2f);
  EXPECT_LT(music.GetVolume(), 0.7f);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FLOAT_EQ(music.GetVolume(), 0.7f);
  EXPECT_EQ(platform::SimulatedAdNetwork::Of(rt)->bannerRequests(), 1);
}

// The start's one vibration honours the stored setting: with vibration
// switched off, the start does not vibrate.
TEST(StartUp, VibratesOnlyWithVibrationOn) {
  struct Recorder final : platform::Haptics {
    int vibrations = 0;
    void Vibrate() override { ++vibrations; }
  };
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "vibration on" : "vibration off");
    engine::testing::TempDir data;
    engine::Runtime rt{content_testing::WholeGame::Options(data)};
    const Recorder& haptics = rt.AddSystemAs<platform::Haptics, Recorder>();
    rt.prefs().SetInt(GLOBAL_DATA::IsVibrate, on ? 1 : 0);
    content::RegisterContent(rt);
    ASSERT_TRUE(rt.scenes().Load(content::kStartScene));
    rt.Tick(content_testing::WholeGame::kFrame);
    EXPECT_EQ(haptics.vibrations, on ? 1 : 0);
  }
}

// The figure wears what the catalogue says it wears now (a tried skin and
// pet here), idles, and shows the level index + 1.
TEST_F(SceneFlow, TheHomeFigureIsDressedFromTheCatalogue) {
  Start(41);
  GlobalConfig::Instance().SetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN, 2);
  GlobalConfig::Instance().SetIdItemShopCharacter(E_ITEM_CATEGORY::PET, 1);
  ASSERT_TRUE(Until([&] { return OnHomeScreen(); }));
  Frame();
  EXPECT_EQ(Home().txtLevel->text(), "42");
  EXPECT_EQ(Figure().modelSkinnedMeshRenderer->material(), &content::SkinWears()[2].menu);
  // With the skin come its pattern and hat, and only its own.
  int pieces = 0;
  for (const auto& piece : Figure().skinPieces) {
    EXPECT_EQ(piece.object->activeSelf(), piece.skin == 2) << piece.object->name() << " of skin " << piece.skin;
    pieces += piece.skin == 2;
  }
  EXPECT_GT(pieces, 0);
  int shownPets = 0;
  for (std::size_t i = 0; i < Figure().petAnimators.size(); ++i) {
    if (Figure().petAnimators[i]->sceneObject().activeInHierarchy()) {
      ++shownPets;
      EXPECT_EQ(i, 1u);
    }
  }
  EXPECT_EQ(shownPets, 1);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Figure().modelAnimator->currentStateName(), "IdleHome");
}

// Play, tapped twice: one change, to a prepared level (the loading screen
// goes when the preparation is over, and the world waits frozen for the
// loadout). Back home is a fresh home screen.
TEST_F(SceneFlow, PlayLoadsThePreparedLevelOnceAndHomeComesBack) {
  Start();
  ASSERT_TRUE(Until([&] { return OnHomeScreen() && !Loading().IsChangingScene(); }));
  const engine::Ref<HomePanel> first(&Home());  // a Ref: a new panel may take the old one's memory
  Home().btnPlay->onClick.Invoke();
  Home().btnPlay->onClick.Invoke();
  EXPECT_TRUE(Loading().IsShown());
  EXPECT_EQ(log.Count(LogLevel::Warning, "already changing scene"), 1);

  ASSERT_TRUE(Until([&] { return OnGameManager::Exists() && OnGameManager::Instance().isLoaded; }, 3.0));
  EXPECT_TRUE(OnGameManager::Instance().IsPreparing());
  EXPECT_EQ(log.Count("GAME_PREPARE ON GAME MANAGER"), 1);
  ASSERT_TRUE(Until([&] { return !Loading().IsShown(); }, 1.0));
  EXPECT_EQ(rt.clock().timeScale(), 0.0f);

  rt.clock().SetTimeScale(1.0f);
  scene_changes::GotoHome();
  ASSERT_TRUE(Until([&] { return OnHomeScreen(); }, 3.0));
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_FALSE(OnGameManager::Exists());
  EXPECT_EQ(log.Count("GAME_PREPARE ON GAME MANAGER"), 1);
}

// The settings and skin-shop buttons hide the figure while their popups are
// open; showing it again idles it.
TEST_F(SceneFlow, TheSettingsAndShopButtonsHideTheFigure) {
  Start();
  ASSERT_TRUE(Until([&] { return OnHomeScreen(); }));
  struct Case {
    const char* what;
    engine::Button* button;
  };
  const Case cases[] = {{"settings", TopUI::Instance().btnSetting.get()}, {"skin", Home().btnSkin.get()}};
  for (const Case& c : cases) {
    ASSERT_NE(c.button, nullptr) << c.what;
    c.button->onClick.Invoke();
    Frame();
    EXPECT_FALSE(FigureShown()) << c.what;
    Home().SetOnModel();
    Frame();
    EXPECT_TRUE(FigureShown()) << c.what;
  }
}

}  // namespace
