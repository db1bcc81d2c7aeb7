#pragma once

#include <functional>

#include "engine/runtime/engine_system.h"

namespace engine {
class Runtime;
}

namespace platform {

// The social SDK: initialisation, and reports that the app was activated
// (started or brought back from the background). Main thread only.
//
//   auto& social = platform::SocialSdk::Of(runtime);
//   if (!social.IsInitialized()) social.Init([&] { social.ActivateApp(); }, [](bool) {});
//   else social.ActivateApp();
class SocialSdk : public engine::EngineSystem {
 public:
  using InitCallback = std::function<void()>;
  // The SDK asks the game to hide itself (false) or to show itself again
  // (true) around a dialog it draws over the game.
  using HideGameHandler = std::function<void(bool isGameShown)>;

  // The runtime's SDK; the logging desktop one when none is installed.
  static SocialSdk& Of(engine::Runtime& runtime);

  virtual bool IsInitialized() const = 0;
  // Starts the initialisation; `onInitComplete` runs on the main thread in a
  // later frame, once the SDK is initialised. `onHideGame` is kept for the
  // SDK's hide requests.
  virtual void Init(InitCallback onInitComplete, HideGameHandler onHideGame) = 0;
  // Reports an activation of the app; ignored (with a warning) before the
  // SDK is initialised.
  virtual void ActivateApp() = 0;
};

}  // namespace platform
