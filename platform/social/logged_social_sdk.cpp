#include "platform/social/logged_social_sdk.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace platform {

// The hide handler is not kept: this SDK draws no dialogs over the game.
void LoggedSocialSdk::Init(InitCallback onInitComplete, HideGameHandler /*onHideGame*/) {
  ++initRequests_;
  if (initialized_) {
    engine::log::Warning("social: already initialised");
    if (onInitComplete) onInitComplete();
    return;
  }
  // A second request while the first is under way is answered with it.
  waiting_.push_back(std::move(onInitComplete));
  if (waiting_.size() > 1) return;
  // A real SDK answers asynchronously; so does this one, from the next frame.
  // Posted jobs run only inside the runtime's Tick, and the runtime owns this
  // system, so `this` is alive whenever the job runs.
  runtime_.dispatcher().Post([this] {
    initialized_ = true;
    engine::log::Info("social: initialised");
    std::vector<InitCallback> waiting;
    waiting.swap(waiting_);
    for (InitCallback& done : waiting) {
      if (done) done();
    }
  });
}

void LoggedSocialSdk::ActivateApp() {
  if (!initialized_) {
    engine::log::Warning("social: app activation before the SDK is initialised; ignored");
    return;
  }
  ++activations_;
  engine::log::Info(engine::Str("social: app activated (", activations_, ")"));
}

}  // namespace platform
