#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/singleton/zk_singletons.h"
#include "game/services/event_params.h"
#include "game/services/on_game_analytic.h"

// Named analytics events, queued (at most 50) until the cloud services are
// ready and then sent in order. Its start-up handler on the remote
// configuration's onLoaded moves the app from the start scene to the home
// screen. Admin mode sends nothing and writes one log line per event.
class AnalyticHelper : public ZKSDK::Singleton::ZK_PersistentSingleton<AnalyticHelper> {
 public:
  // A queued parameter: text, 64-bit integer or double.
  using Parameter = std::pair<std::string, std::variant<std::string, std::int64_t, double>>;
  using QueuedEvent = std::pair<std::string, std::vector<Parameter>>;
  static constexpr std::size_t kQueueCapacity = 50;

  // `valueToSum` is filled with the current level by callers and not sent.
  static void LogEvent(const std::string& name, double valueToSum = 0.0, const EventParams& param = {});
  // The game-session events.
  static OnGameAnalytic& OnGame();
  // The events waiting for the services.
  static const std::vector<QueuedEvent>& queueData();

  // Subscribed to the remote configuration's onLoaded.
  void Init();

 protected:
  void OnCreated() override;
};
