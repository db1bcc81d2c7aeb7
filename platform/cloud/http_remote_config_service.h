#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/config_answer.h"
#include "platform/cloud/remote_config_service.h"
#include "platform/web/http_pool.h"

namespace engine {
class Dispatcher;
class GameClock;
class Runtime;
}  // namespace engine

namespace platform {

struct HttpConfigAnswer;

struct HttpRemoteConfigOptions {
  // Empty switches the service off: the check reports UnavailableMissing and
  // every fetch fails.
  std::string url;
  // The game waits on its loading screen for the configuration, so a dead,
  // silent or trickling server must end as a failure (and the built-in values)
  // in a few seconds, not as a fetch that never completes.
  std::chrono::milliseconds deadline{5000};
  // A configuration is a few KiB of values and tables; an answer past this is
  // not one, and is refused rather than kept in memory.
  std::size_t maxBytes = 4u << 20;
};

// The remote-configuration service over HTTP: one GET of the configured URL,
// answered by a JSON object of key -> value, read by ReadConfigAnswer.
//
// The dependency check makes the same request and reports Available exactly
// when the server answers 2xx with a JSON object body; a server that answers
// anything else is UnavailableInvalid (an error page is not a configuration
// service), an unreachable one UnavailableOther, no URL UnavailableMissing.
//
// Requests run on a pool thread within the options' deadline and size (see
// HttpPool); their results are posted to the runtime's dispatcher and take
// effect there, on the main thread. Fetches asked for while one is in flight
// share its answer. Log lines show the URL without its query string and never
// show values.
class HttpRemoteConfigService final : public RemoteConfigService {
 public:
  HttpRemoteConfigService(engine::Runtime& runtime, HttpRemoteConfigOptions options);
  // Cancels a request in flight; its answer is dropped.
  ~HttpRemoteConfigService() override;

  void CheckDependencies(DependencyCallback done) override;
  void Fetch(double cacheExpirySeconds, FetchCallback done) override;
  void Activate() override;
  LastFetchStatus lastFetchStatus() const override { return status_; }
  ConfigValue GetValue(std::string_view key) const override;
  ConfigValues FetchedValues() const override { return fetched_; }

 private:
  using Values = ConfigValues;

  // GETs the URL on the worker and hands the answer to `deliver` on the main
  // thread, unless this service is gone by then.
  void Request(std::function<void(HttpConfigAnswer)> deliver);
  // Ends the fetch in flight: sets the status and answers everyone waiting.
  void EndFetch(LastFetchStatus status);

  engine::Dispatcher& dispatcher_;
  const engine::GameClock& clock_;
  HttpRemoteConfigOptions options_;
  Values fetched_;
  Values active_;
  LastFetchStatus status_ = LastFetchStatus::Pending;
  bool fetching_ = false;
  std::optional<double> lastSuccessAt_;                     // unscaled time of the last successful fetch
  std::vector<FetchCallback> waiting_;                      // callers of the fetch in flight
  std::shared_ptr<char> life_ = std::make_shared<char>(0);  // posted answers check it
  HttpPool pool_{2};  // declared last: stopped before anything it posts to is gone
};

}  // namespace platform
