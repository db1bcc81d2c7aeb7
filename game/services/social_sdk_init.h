#pragma once

#include "framework/singleton/zk_singletons.h"

// Starts the social SDK and tells it each time the app is activated: at start
// and on every return from the background. Nothing else in the game calls the
// social SDK. Lives in the start scene.
class SocialSdkInit : public ZKSDK::Singleton::ZK_PersistentSingleton<SocialSdkInit> {
 protected:
  void OnCreated() override;
  void OnAppPause(bool pauseStatus) override;

 private:
  // Initialises the SDK and then activates, or activates at once when it is
  // already initialised.
  void InitOrActivate();
};
