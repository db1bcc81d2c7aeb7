#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/music_player.h"
#include "framework/ui/popup_names.h"
#include "game/actors/health_bar_controller.h"
#include "game/actors/player_controller.h"
#include "game/screens/game_panel.h"
#include "game/screens/top_ui.h"
#include "game/services/analytic_helper.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "support/data_fixture.h"

namespace game_testing {

// A game scene's screens without the arena: the level manager with a player
// whose health the skill buttons check, the HUD panel and the top bar with
// every element wired (on one overlay canvas at the reference resolution, so
// canvas units are screen pixels), the music and sound managers, the ad
// manager over the simulated ad network, and a popup container whose
// templates count how often each popup opens.
struct HudFixture : DataFixture {
  static constexpr double kFrame = 1.0 / 60.0;

  engine::Input& input = engine::Input::Of(rt);
  platform::SimulatedAdNetwork* ads = nullptr;
  OnGameManager* session = nullptr;
  PlayerController* player = nullptr;
  HealthBarController* health = nullptr;
  GamePanel* panel = nullptr;
  TopUI* bar = nullptr;
  MusicPlayer* music = nullptr;
  SoundManager* sound = nullptr;
  // The analytics events sent since the fixture was made (or last cleared).
  // No cloud services are ready here, so every event waits in the queue.
  struct Analytics {
    std::size_t from = 0;

    void Clear() { from = AnalyticHelper::queueData().size(); }
    std::vector<std::string> NamesStartingWith(const std::string& prefix) const {
      std::vector<std::string> names;
      const auto& queue = AnalyticHelper::queueData();
      for (std::size_t i = from; i < queue.size(); ++i) {
        if (queue[i].first.starts_with(prefix)) names.push_back(queue[i].first);
      }
      return names;
    }
    // The "level" parameter of the last event of that name; -1 when absent.
    std::int64_t Level(const std::string& name) const {
      const auto& queue = AnalyticHelper::queueData();
      for (std::size_t i = queue.size(); i-- > from;) {
        if (queue[i].first != name) continue;
        for (const auto& [key, value] : queue[i].second) {
          if (key == "level" && std::holds_alternative<std::int64_t>(value)) return std::get<std::int64_t>(value);
        }
      }
      return -1;
    }
  } analytics;
  // Popup name -> how many times its template was instantiated.
  std::map<std::string, int> opened;
  // The overlay canvas the screens are on.
  engine::SceneObject* canvas = nullptr;

  HudFixture() {
    engine::AudioMixer::Of(rt);
    ads = platform::SimulatedAdNetwork::Of(rt);
    // Short videos: a watched one pays out about 1.1 s after it is shown.
    ads->behaviour.watchSeconds = 0.1;
    for (const char* name : {POPUP_NAME::GameWin, POPUP_NAME::Setting, POPUP_NAME::Pause, POPUP_NAME::Admin}) {
      rt.resources().Register(std::string("Popups/") + name,
                              [this, name](engine::Runtime& r, engine::SceneObject* parent) -> engine::SceneObject& {
                                ++opened[name];
                                return r.CreateObject(name, parent);
                              });
    }
    {
      engine::ConstructionScope scope(rt);
      BuildServices();
      BuildSession();
      BuildScreens();
    }
    Frame();  // first frames: the panel subscribes, the ad manager starts its SDK
    analytics.Clear();
  }

  void Frame() { rt.Tick(kFrame); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

  // A press and release on the element's centre, latched in the next frame.
  void Tap(const engine::Component& element) {
    const engine::Vec3 at = engine::RectTransform::Of(element.sceneObject()).worldPosition();
    input.PressPointer(0, {at.x, at.y});
    input.ReleasePointer(0, {at.x, at.y});
    Frame();
  }

  // Click sounds played since `channelBefore` was read (fewer than four).
  int ClicksSince(int channelBefore) const { return (sound->channel - channelBefore + 4) % 4; }

  static bool Shown(const engine::SceneObject* o) { return o && o->activeSelf(); }
  template <class C>
  static bool Shown(const C* c) {
    return c && c->sceneObject().activeSelf();
  }

 private:
  static engine::ClipPtr Silence(float seconds) {
    return engine::AudioClip::Make("silence", std::vector<float>(static_cast<std::size_t>(seconds * 48000), 0.0f));
  }

  void BuildServices() {
    engine::SceneObject& m = rt.CreateObject("MusicPlayer");
    music = &m.AddComponent<MusicPlayer>();
    music->audioSource = &m.AddComponent<engine::AudioSource>();
    music->musicHome = Silence(1);
    music->musicGame = Silence(2);
    music->musicGameBoss = Silence(3);
    engine::SceneObject& s = rt.CreateObject("SoundManager");
    sound = &s.AddComponent<SoundManager>();
    sound->buttonClick = Silence(0.1f);
    for (auto& channel : sound->chanels) {
      auto& source = rt.CreateObject("Channel", &s).AddComponent<engine::AudioSource>();
      source.SetPlayOnEnable(false);
      channel = &source;
    }
    rt.CreateObject("AdsManager").AddComponent<AdsManager>();
    rt.CreateObject("Popups");
  }

  void BuildSession() {
    engine::SceneObject& m = rt.CreateObject("OnGameManager");
    session = &m.AddComponent<OnGameManager>();
    engine::SceneObject& p = rt.CreateObject("Player", &m);
    player = &p.AddComponent<PlayerController>();
    health = &p.AddComponent<HealthBarController>();
    player->healthBarController = health;
    session->playerController = player;
  }

  engine::SceneObject& Element(const char* name, engine::SceneObject& parent, engine::Vec2 at,
                               engine::Vec2 size = {100, 100}) {
    engine::SceneObject& o = rt.CreateObject(name, &parent);
    engine::RectTransform& r = engine::RectTransform::Of(o);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return o;
  }
  engine::Button& MakeButton(const char* name, engine::Vec2 at) {
    engine::SceneObject& o = Element(name, *canvas, at);
    o.AddComponent<engine::Image>();
    return o.AddComponent<engine::Button>();
  }
  engine::Text& MakeText(const char* name, engine::SceneObject& parent) {
    return Element(name, parent, {0, 0}, {60, 60}).AddComponent<engine::Text>();
  }

  void BuildScreens() {
    canvas = &rt.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();

    panel = &canvas->AddComponent<GamePanel>();
    session->gamePanel = panel;
    panel->btnSkill = &MakeButton("BtnSkill", {400, -600});
    panel->textNumberSkill = &MakeText("Count", panel->btnSkill->sceneObject());
    panel->adsSkill = &Element("Video", panel->btnSkill->sceneObject(), {0, 0});
    panel->btnBombIceSkill = &MakeButton("BtnBombIceSkill", {400, -400});
    panel->textNumberBombIceSkill = &MakeText("Count", panel->btnBombIceSkill->sceneObject());
    panel->adsBombIceSkill = &Element("Video", panel->btnBombIceSkill->sceneObject(), {0, 0});
    panel->btnBombFireSkill = &MakeButton("BtnBombFireSkill", {400, -200});
    panel->textNumberBombFireSkill = &MakeText("Count", panel->btnBombFireSkill->sceneObject());
    panel->adsBombFireSkill = &Element("Video", panel->btnBombFireSkill->sceneObject(), {0, 0});
    panel->textLevel = &MakeText("TextLevel", *canvas);
    panel->textNotify = &MakeText("TextNotify", *canvas);
    panel->tapPanel = &Element("TapPanel", *canvas, {0, 0});

    bar = &canvas->AddComponent<TopUI>();
    bar->btnSetting = &MakeButton("BtnSetting", {-400, 800});
    bar->btnPause = &MakeButton("BtnPause", {-250, 800});
    bar->btnAdmin = &MakeButton("BtnAdmin", {0, 800});
    bar->imgCurrency = &Element("ImgCurrency", *canvas, {400, 800}).AddComponent<engine::Image>();
    bar->textCurrency = &MakeText("TextCurrency", *canvas);
  }
};

}  // namespace game_testing
