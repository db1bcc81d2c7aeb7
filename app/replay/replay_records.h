#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/replay/frame_ops.h"
#include "engine/core/device_facts.h"
#include "engine/core/game_version.h"
#include "engine/json/member_table.h"
#include "engine/math/vec3.h"
#include "engine/prefs/preference_values.h"
#include "platform/settings/deployment_settings.h"

// The records of a replay file besides its frames (frame_ops.h): where the
// run started, what its state was every second, and how it ended. Each is
// laid out by its member table (record_codec.h).
namespace app::replay {

// The device the run's screens were laid out on.
struct DeviceRecord {
  ScreenRecord screen;
  std::string language;
  int utcOffsetMinutes = 0;
  int refreshRate = 60;
  bool mobilePlatform = false;

  static DeviceRecord Of(const engine::DeviceFacts& device);
  void ApplyTo(engine::DeviceFacts& device) const;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("screen", &DeviceRecord::screen), MemberOf("language", &DeviceRecord::language),
                           MemberOf("utcOffsetMinutes", &DeviceRecord::utcOffsetMinutes),
                           MemberOf("refreshRate", &DeviceRecord::refreshRate),
                           MemberOf("mobilePlatform", &DeviceRecord::mobilePlatform));
  }
};

ScreenRecord ScreenOf(const engine::DeviceFacts& device);
void ApplyScreen(const ScreenRecord& screen, engine::DeviceFacts& device);

// Everything the run started from that is not in the binary. The game's
// version comes first in every format version, so a reader can always name
// the game that wrote a file it cannot read.
struct ReplayStart {
  engine::GameVersion game;
  std::uint64_t seed = 0;
  // Who played: the autoplay bot (its choices come from the seed, so it plays
  // again in playback) for `levels` levels (0: every level it could).
  bool autoplay = false;
  int levels = 0;
  // The first scene asked for ("Home", "Game"), or empty for the start-up.
  std::string scene;
  bool frameRateMeter = false;
  // The calendar time the run began at, in seconds since 1970 UTC.
  std::int64_t calendarStart = 0;
  DeviceRecord device;
  // The settings that change play (the simulated ad network's behaviour).
  // The deployment's secrets and endpoints stay out: a replay travels with
  // bug reports, and its playback reaches no service.
  platform::AdsSettings ads;
  // The preference store as the first scene found it, less the telemetry
  // identity.
  std::map<std::string, engine::PreferenceValues::Value, std::less<>> preferences;

  // What makes this a start no run could have had (a screen, clock, ad
  // setting or first scene out of its range), or empty.
  std::string Problem() const;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(
        MemberOf("game", &ReplayStart::game), MemberOf("seed", &ReplayStart::seed),
        MemberOf("autoplay", &ReplayStart::autoplay), MemberOf("levels", &ReplayStart::levels),
        MemberOf("scene", &ReplayStart::scene), MemberOf("frameRateMeter", &ReplayStart::frameRateMeter),
        MemberOf("calendarStart", &ReplayStart::calendarStart), MemberOf("device", &ReplayStart::device),
        MemberOf("ads", &ReplayStart::ads), MemberOf("preferences", &ReplayStart::preferences));
  }
};

// A character as a state check sees it.
struct CharacterState {
  engine::Vec3 position;
  // Where its aiming curve ends (the origin for a character that aims none).
  engine::Vec3 aim;
  int health = 0;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("position", &CharacterState::position), MemberOf("aim", &CharacterState::aim),
                           MemberOf("health", &CharacterState::health));
  }
};

// A bomb in play (waiting, held or flying) by its slot.
struct BombState {
  int slot = 0;
  engine::Vec3 position;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("slot", &BombState::slot), MemberOf("position", &BombState::position));
  }
};

// The run's state after one frame, taken every second of game time and where
// a level ends: playback compares each one, member by member in this order,
// and names the first that differs.
struct StateDigest {
  std::uint64_t frame = 0;  // the frame it follows (0 is the first); not compared
  std::string scene;
  std::vector<std::string> popups;  // open popups, in the order they opened
  std::string ad;                   // the ad on screen ("interstitial", "rewarded"), or empty
  int storedLevel = 0;
  int coins = 0;
  std::optional<CharacterState> player;
  std::vector<CharacterState> enemies;  // enemies and the boss, in the order they were made
  std::vector<BombState> bombs;         // the bombs in play, by slot
  std::uint64_t randomDraws = 0;        // the game's random generator (engine::Random::Fingerprint)
  double gameTime = 0.0;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("frame", &StateDigest::frame), MemberOf("scene", &StateDigest::scene),
                           MemberOf("popups", &StateDigest::popups), MemberOf("ad", &StateDigest::ad),
                           MemberOf("storedLevel", &StateDigest::storedLevel), MemberOf("coins", &StateDigest::coins),
                           MemberOf("player", &StateDigest::player), MemberOf("enemies", &StateDigest::enemies),
                           MemberOf("bombs", &StateDigest::bombs), MemberOf("randomDraws", &StateDigest::randomDraws),
                           MemberOf("gameTime", &StateDigest::gameTime));
  }
};

// How the recording ends.
struct ReplayEnd {
  std::uint64_t frames = 0;
  // The first frame worth watching: a kept level's replay plays the run up
  // to its level unwatched; 0 for a whole run.
  std::uint64_t watchFrom = 0;
  // The run ended here (rather than being cut at a level's end or by F8).
  bool runEnded = false;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("frames", &ReplayEnd::frames), MemberOf("watchFrom", &ReplayEnd::watchFrom),
                           MemberOf("runEnded", &ReplayEnd::runEnded));
  }
};

}  // namespace app::replay
