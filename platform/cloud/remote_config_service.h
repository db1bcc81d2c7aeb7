#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/runtime/engine_system.h"
#include "platform/cloud/config_answer.h"
#include "platform/cloud/config_value.h"
#include "platform/cloud/dependency_status.h"

namespace engine {
class Runtime;
}

namespace platform {

// How the most recent fetch went. Pending until the first fetch ends, and
// again while a fetch is in flight.
enum class LastFetchStatus { Success, Failure, Pending };

// The cloud remote-configuration service: a dependency check, a fetch into the
// *fetched* set, and activation, which makes the fetched set the *active* set
// that GetValue reads. Every answer arrives on the main thread.
//
//   auto& service = platform::RemoteConfigService::Of(runtime);
//   service.Fetch(0, [&] { if (service.lastFetchStatus() == LastFetchStatus::Success) service.Activate(); });
//   service.GetValue("Minor").text;
class RemoteConfigService : public engine::EngineSystem {
 public:
  using DependencyCallback = std::function<void(DependencyStatus)>;
  // The fetch has ended; lastFetchStatus() tells how.
  using FetchCallback = std::function<void()>;

  // The runtime's service; when none is installed, the HTTP service reading
  // the deployment's remoteConfigUrl is installed and returned, or the
  // embedded one (built-in values only) when that URL is empty.
  static RemoteConfigService& Of(engine::Runtime& runtime);
  // The service Of would install, made but not installed (for a service that
  // wraps it).
  static std::unique_ptr<RemoteConfigService> Make(engine::Runtime& runtime);

  // Checks that the service can be used; `done` runs on the main thread, in a
  // later frame, with the answer.
  virtual void CheckDependencies(DependencyCallback done) = 0;
  // Fetches the values into the fetched set unless a successful fetch is
  // younger than `cacheExpirySeconds` (0 always asks the server). `done` runs
  // on the main thread, in a later frame.
  virtual void Fetch(double cacheExpirySeconds, FetchCallback done) = 0;
  // Copies the fetched set over the active set.
  virtual void Activate() = 0;
  virtual LastFetchStatus lastFetchStatus() const = 0;
  // The active value under `key` (the empty text when there is none).
  virtual ConfigValue GetValue(std::string_view key) const = 0;
  // The whole fetched set, as the last successful fetch left it: what a
  // replay of the run serves in its place.
  virtual ConfigValues FetchedValues() const = 0;
};

}  // namespace platform
