/*
 * Checks when the component initialises and activates the social SDK, by counting the requests
 * that reach the logging SDK. Creating the component asks for the init, and the next tick delivers
 * the answer.
 */
#include "game/services/social_sdk_init.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "platform/social/logged_social_sdk.h"
#include "platform/social/social_sdk.h"

namespace {

TEST(SocialSdkInit, InitialisesThenActivatesAtStartAndOnEveryReturnFromTheBackground) {
  engine::Runtime rt;
  auto& sdk = dynamic_cast<platform::LoggedSocialSdk&>(platform::SocialSdk::Of(rt));
  rt.CreateObject("SocialSdkInit").AddComponent<SocialSdkInit>();
  EXPECT_EQ(sdk.initRequests(), 1);
  rt.Tick(0.02);  // the SDK answers the init
  EXPECT_EQ(sdk.activations(), 1);

  rt.SetAppPaused(true);  // into the background: nothing
  EXPECT_EQ(sdk.activations(), 1);
  rt.SetAppPaused(false);
  EXPECT_EQ(sdk.activations(), 2);
  EXPECT_EQ(sdk.initRequests(), 1);
}

TEST(SocialSdkInit, AReturnBeforeTheSdkIsInitialisedActivatesOnceItIs) {
  engine::Runtime rt;
  auto& sdk = dynamic_cast<platform::LoggedSocialSdk&>(platform::SocialSdk::Of(rt));
  rt.CreateObject("SocialSdkInit").AddComponent<SocialSdkInit>();
  // The return comes before any tick, so it adds a second init request; the tick then answers both
  // and two activations follow.
  rt.SetAppPaused(true);
  rt.SetAppPaused(false);
  rt.Tick(0.02);
  EXPECT_EQ(sdk.initRequests(), 2);
  EXPECT_EQ(sdk.activations(), 2);
}

}  // namespace
