#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/runtime.h"
#include "game/config/remote_config.h"
#include "support/remote_config_fake_service.h"

namespace game_testing {

// Small built-in table texts, as the start scene would set them.
inline constexpr const char* kBuiltInUnlock =
    R"({"percentBonusRewardPerGame": 20, "multiplyBonusCurrencyReward": 3, "currencyBonusWinGame": 50})";
inline constexpr const char* kBuiltInVideos =
    R"({"rewardVideoCurrency": [{"stt": 1, "valueCurrency": 100}, {"stt": 2, "valueCurrency": 200}]})";
inline constexpr const char* kBuiltInLevels = R"({"lvEnemyDesign": [
  {"lv": 1, "minTimeThrow": 3, "maxTimeThrow": 5, "health": 3, "dame": 1, "amountBombEnemy": 1},
  {"lv": 2, "minTimeThrow": 2.5, "maxTimeThrow": 4, "health": 5, "dame": 1, "amountBombEnemy": 2}]})";
inline constexpr const char* kBuiltInPassword = "built-in-pass";

// A runtime with a scripted service and the configuration placed as the start
// scene places it.
template <class Config = RemoteConfig>
struct RemoteConfigHarness {
  engine::Runtime rt;
  FakeRemoteConfigService& service = rt.AddSystemAs<platform::RemoteConfigService, FakeRemoteConfigService>(rt);
  Config& config = Place(rt);
  int loadedRaised = 0;

  RemoteConfigHarness() {
    config.onLoaded.Add([this] { ++loadedRaised; });
  }

  // One load cycle with the services ready, to its end (the fake answers in
  // the next frame).
  void Load() {
    config.InitRemoteConfig(true);
    rt.Tick(0.02);
  }

 private:
  static Config& Place(engine::Runtime& rt) {
    engine::ConstructionScope scope(rt);
    Config& c = rt.CreateObject("RemoteConfig").AddComponent<Config>();
    c.RewardUnockControll = kBuiltInUnlock;
    c.RewardVideoCurrencyControll = kBuiltInVideos;
    c.LvEnemyDesign = kBuiltInLevels;
    c.AdminPassword = kBuiltInPassword;
    return c;
  }
};

}  // namespace game_testing
