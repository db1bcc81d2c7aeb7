/*
 * Records the answers of a remote configuration service and plays them back. The recording side
 * passes each call to the real service and hands the answer to note_ before the caller's own
 * callback runs. The playback side queues the callers' callbacks; a recorded answer is posted to
 * the dispatcher and then completes the oldest waiting call of its kind. Fetched values can be
 * read by key only once Activate has copied them to the active set.
 */
#include "app/replay/replay_remote_config.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/config/remote_config.h"

namespace app::replay {

RecordedRemoteConfig::RecordedRemoteConfig(std::unique_ptr<platform::RemoteConfigService> real,
                                           std::function<void(const ServiceAnswer&)> note)
    : real_(std::move(real)), note_(std::move(note)) {}

void RecordedRemoteConfig::CheckDependencies(DependencyCallback done) {
  real_->CheckDependencies([this, done = std::move(done)](platform::DependencyStatus status) {
    note_({ServiceAnswer::Call::DependencyCheck, {static_cast<std::uint8_t>(status), std::nullopt}});
    if (done) done(status);
  });
}

void RecordedRemoteConfig::Fetch(double cacheExpirySeconds, FetchCallback done) {
  // The real service's answers are dropped once it is gone, and it goes with
  // this wrapper: `this` outlives every answer that runs.
  real_->Fetch(cacheExpirySeconds, [this, done = std::move(done)] {
    ServiceRecord answer{static_cast<std::uint8_t>(real_->lastFetchStatus()), std::nullopt};
    platform::ConfigValues values = real_->FetchedValues();
    // Secrets (the admin password) stay out: a replay goes with bug reports.
    if (RemoteConfig::Exists()) {
      for (const ConfigField& field : RemoteConfig::Instance().GetAllField()) {
        if (field.masked()) values.erase(std::string(field.key()));
      }
    }
    // lastValues_ starts empty, so the first fetch is recorded with its values even when there are
    // none. The comparison comes after the masked fields are erased, so a change in a masked field
    // alone counts as no change.
    if (values != lastValues_) {
      lastValues_ = values;
      answer.values = std::move(values);
    }
    note_({ServiceAnswer::Call::Fetch, std::move(answer)});
    if (done) done();
  });
}

ReplayedRemoteConfig::ReplayedRemoteConfig(engine::Runtime& runtime) : dispatcher_(runtime.dispatcher()) {}

void ReplayedRemoteConfig::Answer(const ServiceAnswer& answer) {
  // The answer is copied into the task, which may run after this object is gone; the expired weak
  // pointer then keeps Deliver from being called.
  dispatcher_.Post([this, life = std::weak_ptr<char>(life_), answer] {
    if (life.lock()) Deliver(answer);
  });
}

void ReplayedRemoteConfig::Fetch(double, FetchCallback done) {
  status_ = platform::LastFetchStatus::Pending;
  fetches_.push_back(std::move(done));
}

platform::ConfigValue ReplayedRemoteConfig::GetValue(std::string_view key) const {
  auto it = active_.find(key);
  return {it == active_.end() ? std::string() : it->second};
}

void ReplayedRemoteConfig::Deliver(const ServiceAnswer& answer) {
  const std::uint8_t status = answer.answer.status;
  if (answer.call == ServiceAnswer::Call::DependencyCheck) {
    // The status is a raw byte from the recording, so it is checked against the last enumerator
    // before the cast.
    if (checks_.empty() || status > static_cast<std::uint8_t>(platform::DependencyStatus::UnavailableOther)) {
      engine::log::Warning("replay: the recording answers a remote-configuration check nobody asked for");
      return;
    }
    DependencyCallback done = std::move(checks_.front());
    checks_.pop_front();
    if (done) done(static_cast<platform::DependencyStatus>(status));
    return;
  }
  if (fetches_.empty() || status > static_cast<std::uint8_t>(platform::LastFetchStatus::Pending)) {
    engine::log::Warning("replay: the recording answers a remote-configuration fetch nobody asked for");
    return;
  }
  // Taken off the queue before it runs, since the callback may call Fetch again and add to the
  // same queue.
  FetchCallback done = std::move(fetches_.front());
  fetches_.pop_front();
  // An answer without values means nothing changed, so fetched_ stays. Values and status are both
  // set before the callback, which may read them.
  if (answer.answer.values) fetched_ = *answer.answer.values;
  status_ = static_cast<platform::LastFetchStatus>(status);
  if (done) done();
}

}  // namespace app::replay
