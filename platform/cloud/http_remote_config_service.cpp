#include "platform/cloud/http_remote_config_service.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform/cloud/config_answer.h"
#include "platform/cloud/http_url.h"
#include "platform/web/http_pool.h"

namespace platform {

// What one GET of the URL gave: the values, or why there are none.
struct HttpConfigAnswer {
  enum class Outcome { Configuration, BadUrl, Unreachable, ErrorStatus, NotAnObject };
  Outcome outcome = Outcome::Unreachable;
  std::string reason;  // for the log; never holds values
  ConfigValues values;
};

namespace {

using Answer = HttpConfigAnswer;
using Outcome = Answer::Outcome;

Answer Failed(Outcome outcome, std::string reason) {
  Answer a;
  a.outcome = outcome;
  a.reason = std::move(reason);
  return a;
}

// The values of an answer: read on the pool thread, touching nothing but the
// answer.
Answer ReadAnswer(HttpAnswer http) {
  switch (http.outcome) {
    case HttpAnswer::Outcome::Answered: break;
    case HttpAnswer::Outcome::BadUrl: return Failed(Outcome::BadUrl, http.error);
    default: return Failed(Outcome::Unreachable, http.error);
  }
  if (!http.ok()) return Failed(Outcome::ErrorStatus, http.error);
  std::string why;
  std::optional<ConfigValues> values = ReadConfigAnswer(http.body, &why);
  if (!values) return Failed(Outcome::NotAnObject, "the answer is " + why);
  Answer a;
  a.outcome = Outcome::Configuration;
  a.values = std::move(*values);
  return a;
}

}  // namespace

HttpRemoteConfigService::HttpRemoteConfigService(engine::Runtime& runtime, HttpRemoteConfigOptions options)
    : dispatcher_(runtime.dispatcher()), clock_(runtime.clock()), options_(std::move(options)) {}

// Members are destroyed in reverse order: worker_ joins first, then life_ expires. An answer
// posted during the join therefore finds life_ gone when the dispatcher runs it, and is dropped.
HttpRemoteConfigService::~HttpRemoteConfigService() = default;

void HttpRemoteConfigService::Request(std::function<void(Answer)> deliver) {
  if (options_.url.empty()) {
    // Nothing to wait for, but the answer still comes in a later frame, as a
    // real one would.
    dispatcher_.Post([life = std::weak_ptr<char>(life_), deliver = std::move(deliver)] {
      if (life.lock()) deliver(Failed(Outcome::BadUrl, "no remote-config URL is configured"));
    });
    return;
  }
  HttpRequest request;
  request.url = options_.url;
  request.limits = {.deadline = options_.deadline, .maxBytes = options_.maxBytes};
  pool_.Start(std::move(request), [dispatcher = &dispatcher_, life = std::weak_ptr<char>(life_),
                                   deliver = std::move(deliver)](HttpAnswer http) mutable {
    Answer answer;
    try {
      answer = ReadAnswer(std::move(http));
    } catch (const std::exception& e) {
      // Thrown on this thread it would end the program; as an answer it is a
      // failure like any other.
      answer = Failed(Outcome::Unreachable, std::string("the answer cannot be read: ") + e.what());
    }
    dispatcher->Post([life, deliver = std::move(deliver), answer = std::move(answer)]() mutable {
      if (life.lock()) deliver(std::move(answer));
    });
  });
}

void HttpRemoteConfigService::CheckDependencies(DependencyCallback done) {
  // The values in the answer are not kept: a check neither fills the fetched set nor renews the
  // cache age, and it leaves lastFetchStatus() alone.
  Request([this, done = std::move(done)](Answer answer) {
    DependencyStatus status = DependencyStatus::UnavailableOther;
    switch (answer.outcome) {
      case Outcome::Configuration: status = DependencyStatus::Available; break;
      case Outcome::BadUrl:
        // BadUrl covers both a missing and a malformed URL, so the configured text decides which
        // of the two is reported.
        status = options_.url.empty() ? DependencyStatus::UnavailableMissing : DependencyStatus::UnavailableInvalid;
        break;
      case Outcome::ErrorStatus:
      case Outcome::NotAnObject: status = DependencyStatus::UnavailableInvalid; break;
      case Outcome::Unreachable: status = DependencyStatus::UnavailableOther; break;
    }
    if (status != DependencyStatus::Available && !options_.url.empty()) {
      engine::log::Warning(engine::Str("Remote config: ", UrlForLog(options_.url), " cannot be used: ", answer.reason));
    }
    if (done) done(status);
  });
}

void HttpRemoteConfigService::Fetch(double cacheExpirySeconds, FetchCallback done) {
  if (done) waiting_.push_back(std::move(done));
  if (fetching_) return;  // the fetch in flight answers this caller too

  const bool fresh =
      cacheExpirySeconds > 0.0 && lastSuccessAt_ && clock_.unscaledTime() - *lastSuccessAt_ < cacheExpirySeconds;
  fetching_ = true;
  status_ = LastFetchStatus::Pending;
  if (fresh) {
    dispatcher_.Post([this, life = std::weak_ptr<char>(life_)] {
      if (life.lock()) EndFetch(LastFetchStatus::Success);
    });
    return;
  }
  Request([this](Answer answer) {
    if (answer.outcome == Outcome::Configuration) {
      fetched_ = std::move(answer.values);
      lastSuccessAt_ = clock_.unscaledTime();
      EndFetch(LastFetchStatus::Success);
      return;
    }
    const std::string where = options_.url.empty() ? std::string() : " from " + UrlForLog(options_.url);
    engine::log::Warning(engine::Str("Remote config: fetch", where, " failed: ", answer.reason));
    EndFetch(LastFetchStatus::Failure);
  });
}

void HttpRemoteConfigService::EndFetch(LastFetchStatus status) {
  fetching_ = false;
  status_ = status;
  std::vector<FetchCallback> callers;
  // A callback may call Fetch again, which appends to waiting_. Swapping the list out first keeps
  // this loop's iterators valid and leaves the new caller to the new fetch, which can start
  // because fetching_ is already false.
  callers.swap(waiting_);
  for (FetchCallback& done : callers) done();
}

// A copy rather than a move, so activating again after a failed fetch gives the last good values
// instead of an empty set.
void HttpRemoteConfigService::Activate() { active_ = fetched_; }

ConfigValue HttpRemoteConfigService::GetValue(std::string_view key) const {
  auto it = active_.find(key);
  return ConfigValue{it == active_.end() ? std::string() : it->second};
}

}  // namespace platform
