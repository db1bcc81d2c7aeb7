#include "game/services/social_sdk_init.h"

#include "engine/runtime/runtime.h"
#include "platform/social/social_sdk.h"

void SocialSdkInit::OnCreated() {
  ZK_PersistentSingleton::OnCreated();
  if (&Instance() != this) return;  // a duplicate, on its way out
  InitOrActivate();
}

void SocialSdkInit::OnAppPause(bool pauseStatus) {
  // Going into the background tells the SDK nothing.
  if (!pauseStatus) InitOrActivate();
}

void SocialSdkInit::InitOrActivate() {
  platform::SocialSdk& sdk = platform::SocialSdk::Of(runtime());
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  // The completion runs on the main thread, later; the runtime (and so the
  // SDK) is alive whenever it does.
  engine::Runtime* rt = &runtime();
  sdk.Init([rt] { platform::SocialSdk::Of(*rt).ActivateApp(); },
           [](bool /*isGameShown*/) {
             // The game does not hide itself for the SDK's dialogs.
           });
}
