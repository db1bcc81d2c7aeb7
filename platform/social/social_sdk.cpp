/*
 * Looks up the runtime's social SDK, and installs the logging one when the lookup finds none.
 */
#include "platform/social/social_sdk.h"

#include "engine/runtime/runtime.h"
#include "platform/social/logged_social_sdk.h"

namespace platform {

SocialSdk& SocialSdk::Of(engine::Runtime& runtime) {
  if (auto* sdk = runtime.FindSystem<SocialSdk>()) return *sdk;
  return runtime.AddSystemAs<SocialSdk, LoggedSocialSdk>(runtime);
}

}  // namespace platform
