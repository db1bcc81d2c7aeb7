#pragma once

#include <vector>

#include "platform/social/social_sdk.h"

namespace engine {
class Runtime;
}

namespace platform {

// The desktop's social SDK: it has nobody to tell, so it logs its
// initialisation and every activation, and counts them for whoever checks.
// A desktop draws no SDK dialogs, so it never asks to hide the game.
class LoggedSocialSdk final : public SocialSdk {
 public:
  explicit LoggedSocialSdk(engine::Runtime& runtime) : runtime_(runtime) {}

  bool IsInitialized() const override { return initialized_; }
  void Init(InitCallback onInitComplete, HideGameHandler onHideGame) override;
  void ActivateApp() override;

  int initRequests() const { return initRequests_; }
  int activations() const { return activations_; }

 private:
  engine::Runtime& runtime_;
  bool initialized_ = false;
  std::vector<InitCallback> waiting_;  // completions of the init under way
  int initRequests_ = 0;
  int activations_ = 0;
};

}  // namespace platform
