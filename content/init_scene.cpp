/*
 * Creates the managers that outlast a scene change, each as a component on its own child of one
 * root that carries KeepAcrossScenes. What a manager needs, such as sounds, sibling components,
 * built-in configuration or deployment settings, is written into it straight after it is added.
 * The statements run in a deliberate order: data and the catalogue come first, and the
 * configuration and its subscriber exist before the component that starts the services.
 */
#include "content/init_scene.h"

#include "content/audio/game_sounds.h"
#include "content/item_catalogue.h"
#include "content/loading_screen.h"
#include "content/remote_config_tables.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/runtime.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/music_player.h"
#include "framework/keep_across_scenes.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "game/data/owed_reward_payer.h"
#include "game/services/analytic_helper.h"
#include "game/services/notification_manager.h"
#include "game/services/services_initializer.h"
#include "game/services/social_sdk_init.h"
#include "game/services/sound_manager.h"
#include "platform/notifications/local_notifications.h"
#include "platform/settings/deployment.h"
#include "telemetry/net_starter.h"

namespace content {

namespace {

// Hanging the object under its parent is what lets a manager share the root's survival across
// scene loads.
engine::SceneObject& Child(engine::Runtime& rt, engine::SceneObject& parent, const char* name) {
  return rt.CreateObject(name, &parent);
}

// The user and global data sit on the manager's own object, and the manager reaches them through
// the two pointers set here.
void AddData(engine::Runtime& rt, engine::SceneObject& root) {
  engine::SceneObject& o = Child(rt, root, "DataManager");
  auto& data = o.AddComponent<DataManager>();
  data.userData = &o.AddComponent<UserData>();
  data.globalData = &o.AddComponent<GlobalData>();
}

// One looping source serves the home, game and boss tracks. No track is chosen here: the source
// gets only its loop flag, and the tracks go to the player.
void AddMusic(engine::Runtime& rt, engine::SceneObject& root) {
  const GameSounds& sounds = Sounds();
  engine::SceneObject& o = Child(rt, root, "MusicPlayer");
  auto& music = o.AddComponent<MusicPlayer>();
  auto& source = o.AddComponent<engine::AudioSource>();
  source.SetLoop(true);
  music.audioSource = &source;
  music.musicHome = sounds.musicHome;
  music.musicGame = sounds.musicGame;
  music.musicGameBoss = sounds.musicGameBoss;
}

void AddSound(engine::Runtime& rt, engine::SceneObject& root) {
  const GameSounds& sounds = Sounds();
  engine::SceneObject& o = Child(rt, root, "SoundManager");
  auto& sound = o.AddComponent<SoundManager>();
  sound.buttonClick = sounds.buttonClick;
  sound.sfxBomb = sounds.bomb;
  sound.sfxGameWin = sounds.gameWin;
  sound.sfxGameLose = sounds.gameLose;
  sound.sfxCastSkillBoss = sounds.castSkillBoss;
  sound.sfxSkillBoss = sounds.skillBoss;
  sound.sfxWave = sounds.wave;
  sound.sfxPrize = sounds.prize;
  // The loop variable must stay a reference, because the assignment at the end fills the manager's
  // own array. The array's length decides how many sources are made.
  for (auto& channel : sound.chanels) {
    auto& source = Child(rt, o, "Channel").AddComponent<engine::AudioSource>();
    // Keeps a channel from starting by itself when its object is enabled.
    source.SetPlayOnEnable(false);
    source.SetVolume(0.8f);
    channel = &source;
  }
}

}  // namespace

void BuildInitScene(engine::Runtime& rt) {
  engine::SceneObject& root = rt.CreateObject("Managers");
  root.AddComponent<KeepAcrossScenes>();
  AddData(rt, root);
  FillCatalogue(Child(rt, root, "GlobalConfig").AddComponent<GlobalConfig>());
  // Pays what a run stopped between a win and its payment left owed.
  Child(rt, root, "OwedRewardPayer").AddComponent<OwedRewardPayer>();
  // The built-in values go in before the services start the load, so there is something to read
  // until that load finishes.
  SetBuiltInRemoteConfig(Child(rt, root, "RemoteConfig").AddComponent<RemoteConfig>(),
                         platform::Deployment::Of(rt).settings);
  // The analytics helper subscribes to the configuration's load before the
  // services initializer starts it.
  Child(rt, root, "AnalyticHelper").AddComponent<AnalyticHelper>();
  Child(rt, root, "ServicesInitializer").AddComponent<ServicesInitializer>();
  Child(rt, root, "SocialSdkInit").AddComponent<SocialSdkInit>();
  Child(rt, root, "AdsManager").AddComponent<AdsManager>();
  AddMusic(rt, root);
  AddSound(rt, root);
  BuildLoadingScreen(rt);
  Child(rt, root, "NetStarter").AddComponent<NetStarter>().uri = platform::Deployment::Of(rt).settings.publishUrl;
  // Only an address is handed over; the notifications object is not owned here.
  Child(rt, root, "NotificationManager").AddComponent<NotificationManager>().manager =
      &platform::LocalNotifications::Of(rt);
}

}  // namespace content
