/*
 * Checks the logged SDK that SocialSdk::Of hands out for a runtime: Init only starts the work, a
 * later Tick runs the completion, and activations count from then on. The tests read the results
 * from captured log lines and from the activation counter.
 */
#include "platform/social/social_sdk.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform/social/logged_social_sdk.h"

namespace platform {
namespace {

using engine::CaptureSink;
using engine::LogLevel;

// The common path: initialise, then report the activation from the
// completion, which comes in a later frame on the main thread.
TEST(SocialSdk, InitialisesLaterOnTheMainThreadThenTakesActivations) {
  CaptureSink log;
  engine::Runtime rt;
  SocialSdk& sdk = SocialSdk::Of(rt);
  std::thread::id completedOn;
  sdk.Init(
      [&] {
        // A default-constructed thread id equals no running thread's, so the comparison below also
        // fails if the completion never ran.
        completedOn = std::this_thread::get_id();
        sdk.ActivateApp();
      },
      [](bool) {});
  EXPECT_FALSE(sdk.IsInitialized());
  rt.Tick(0.02);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(completedOn, std::this_thread::get_id());
  sdk.ActivateApp();

  EXPECT_EQ(log.Count(LogLevel::Info, "social: initialised"), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "social: app activated"), 2);
  // One activation came from inside the completion and one after the Tick, so the SDK already
  // accepts calls while it completes.
  EXPECT_EQ(dynamic_cast<LoggedSocialSdk&>(sdk).activations(), 2);
}

TEST(SocialSdk, AnActivationBeforeTheInitIsRefusedAndASecondInitJoinsTheFirst) {
  CaptureSink log;
  engine::Runtime rt;
  auto& sdk = dynamic_cast<LoggedSocialSdk&>(SocialSdk::Of(rt));
  sdk.ActivateApp();
  EXPECT_EQ(sdk.activations(), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "before the SDK is initialised"), 1);

  std::vector<int> completed;
  sdk.Init([&] { completed.push_back(1); }, {});
  sdk.Init([&] { completed.push_back(2); }, {});
  rt.Tick(0.02);
  // Both completions run in the same Tick, in the order of the calls, while the initialisation is
  // logged once.
  EXPECT_EQ(completed, (std::vector<int>{1, 2}));
  EXPECT_EQ(log.Count("social: initialised"), 1);
}

}  // namespace
}  // namespace platform
