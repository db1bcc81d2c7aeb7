#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "app/replay/frame_ops.h"
#include "platform/cloud/remote_config_service.h"

namespace engine {
class Dispatcher;
class Runtime;
}  // namespace engine

namespace app::replay {

// The remote configuration of a recorded run: the service the run would
// have had anyway, whose every answer is also handed to `note` as it arrives
// (in the frame that receives it, the masked values such as the admin
// password left out), so a playback can give the same answers in the same
// frames without asking anyone.
//
//   runtime.AddSystemAs<platform::RemoteConfigService, RecordedRemoteConfig>(
//       platform::RemoteConfigService::Make(runtime), [&](const ServiceAnswer& a) { recorder.Service(a); });
class RecordedRemoteConfig final : public platform::RemoteConfigService {
 public:
  RecordedRemoteConfig(std::unique_ptr<platform::RemoteConfigService> real,
                       std::function<void(const ServiceAnswer&)> note);

  void CheckDependencies(DependencyCallback done) override;
  void Fetch(double cacheExpirySeconds, FetchCallback done) override;
  void Activate() override { real_->Activate(); }
  platform::LastFetchStatus lastFetchStatus() const override { return real_->lastFetchStatus(); }
  platform::ConfigValue GetValue(std::string_view key) const override { return real_->GetValue(key); }
  platform::ConfigValues FetchedValues() const override { return real_->FetchedValues(); }

  void BeginFrame() override { real_->BeginFrame(); }
  void PhysicsStep(float step) override { real_->PhysicsStep(step); }
  void LateFrame(float dt, float unscaled) override { real_->LateFrame(dt, unscaled); }
  void EndFrame() override { real_->EndFrame(); }

 private:
  std::unique_ptr<platform::RemoteConfigService> real_;
  std::function<void(const ServiceAnswer&)> note_;
  // What the last recorded fetch held: a fetch that changes nothing is
  // recorded without its values.
  std::optional<platform::ConfigValues> lastValues_;
};

// The remote configuration of a playback: it asks nobody and answers each
// call with the answer the recording holds for it, in the frame the recorded
// run received it.
class ReplayedRemoteConfig final : public platform::RemoteConfigService {
 public:
  explicit ReplayedRemoteConfig(engine::Runtime& runtime);

  // Gives a recorded answer at the start of the coming frame, to the oldest
  // call of its kind still waiting; an answer no call waits for is logged
  // and dropped (the playback has gone another way, which its next state
  // check shows).
  void Answer(const ServiceAnswer& answer);

  void CheckDependencies(DependencyCallback done) override { checks_.push_back(std::move(done)); }
  void Fetch(double cacheExpirySeconds, FetchCallback done) override;
  void Activate() override { active_ = fetched_; }
  platform::LastFetchStatus lastFetchStatus() const override { return status_; }
  platform::ConfigValue GetValue(std::string_view key) const override;
  platform::ConfigValues FetchedValues() const override { return fetched_; }

 private:
  void Deliver(const ServiceAnswer& answer);

  engine::Dispatcher& dispatcher_;
  std::deque<DependencyCallback> checks_;
  std::deque<FetchCallback> fetches_;
  platform::ConfigValues fetched_;
  platform::ConfigValues active_;
  platform::LastFetchStatus status_ = platform::LastFetchStatus::Pending;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);  // posted answers check it
};

}  // namespace app::replay
