#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/music_player.h"
#include "framework/keep_across_scenes.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/loading_panel.h"
#include "game/services/sound_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "support/fight_scene.h"

namespace content_testing {

// The game scene as FightScene loads it, plus the services the start scene
// would have left running for its screens: the music player and the sound
// manager (whose clicks are counted), the ad manager over the simulated
// network (interstitials that play for half a second) and the loading panel.
// Players act through pointers on the screen, at the centre of what they tap.
struct ScreensStage : game_testing::FightScene {
  MusicPlayer* music = nullptr;
  SoundManager* sound = nullptr;
  std::array<engine::AudioSource*, 4> channels{};
  platform::SimulatedAdNetwork* ads = nullptr;

  ScreensStage() {
    engine::AudioMixer::Of(rt);
    ads = platform::SimulatedAdNetwork::Of(rt);
    ads->behaviour.watchSeconds = 0.5;
    engine::ConstructionScope scope(rt);
    engine::SceneObject& root = rt.CreateObject("Services");
    root.AddComponent<KeepAcrossScenes>();
    engine::SceneObject& m = rt.CreateObject("MusicPlayer", &root);
    music = &m.AddComponent<MusicPlayer>();
    music->audioSource = &m.AddComponent<engine::AudioSource>();
    music->musicHome = Silence(4);
    music->musicGame = Silence(4);
    music->musicGameBoss = Silence(4);
    engine::SceneObject& s = rt.CreateObject("SoundManager", &root);
    sound = &s.AddComponent<SoundManager>();
    // Long enough that every click of a test is still playing when it is counted.
    sound->buttonClick = Silence(30);
    for (std::size_t i = 0; i < channels.size(); ++i) {
      channels[i] = &rt.CreateObject("Channel", &s).AddComponent<engine::AudioSource>();
      channels[i]->SetPlayOnEnable(false);
      sound->chanels[i] = channels[i];
    }
    rt.CreateObject("AdsManager", &root).AddComponent<AdsManager>();
    rt.CreateObject("LoadingPanel", &root).AddComponent<LoadingPanel>();
  }

  // Starts the level with the loadout's free start and lets its popup go;
  // the clicks of that start are not counted.
  void StartLevel(int level) {
    FightScene::StartLevel(level);
    for (int i = 0; i < 30 && BuyItemPopup::instance(); ++i) rt.Tick(kFrame);
    clicksBefore_ = AllClicks();
  }

  // Button clicks played so far (since the level's start).
  int clicks() const { return AllClicks() - clicksBefore_; }

  // A press and release at the centre of `o` as it stands now (a popup that
  // is still growing has its buttons nearer the middle), latched in the next
  // frame.
  // Every click since the stage was built, and those before the level's start.
  int AllClicks() const {
    int n = 0;
    for (const engine::AudioSource* c : channels) n += c->oneShotCount();
    return n;
  }
  int clicksBefore_ = 0;

  void Tap(engine::SceneObject& o) {
    const engine::Vec3 at = engine::RectTransform::Of(o).worldPosition();
    input.PressPointer(0, {at.x, at.y});
    input.ReleasePointer(0, {at.x, at.y});
    rt.Tick(kFrame);
  }
  // Taps the active object of that name; fails the test when there is none.
  void Tap(const std::string& name) {
    engine::SceneObject* o = rt.FindObject(name);
    ASSERT_NE(o, nullptr) << "nothing named " << name << " to tap";
    Tap(*o);
  }
  // The active button of that name, or nullptr.
  engine::Button* ButtonNamed(const std::string& name) const {
    engine::SceneObject* o = rt.FindObject(name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
  }

 private:
  static engine::ClipPtr Silence(float seconds) {
    return engine::AudioClip::Make("silence", std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.0f), 1000);
  }
};

}  // namespace content_testing
