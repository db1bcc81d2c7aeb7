/*
 * Passes event bodies from the main thread to a worker through queue_, which mutex_ guards
 * together with stopping_. Post appends and wakes the worker; Loop takes one body at a time and
 * sends it with the lock released, so a slow endpoint does not hold up Post. Send reports failure
 * as text, and Loop logs only the changes between failing and working.
 */
#include "platform/analytics/analytics_poster.h"

#include <httplib.h>

#include <exception>

#include "engine/core/log.h"

namespace platform {

AnalyticsPoster::AnalyticsPoster(AnalyticsPosterOptions options)
    : options_(std::move(options)),
      target_(ParseHttpUrl(options_.url).value_or(HttpUrl{})),
      thread_([this] { Loop(); }) {}

AnalyticsPoster::~AnalyticsPoster() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that the worker cannot check its wait condition, miss the change and
    // then sleep through the notification, which would leave join waiting.
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  thread_.join();
}

void AnalyticsPoster::Post(std::string body) {
  {
    std::lock_guard lock(mutex_);
    // With the default of 1000, a body arriving while 1000 wait is dropped. The one being sent has
    // already left the queue and does not count.
    if (queue_.size() >= options_.maxPending) {
      if (!warnedFull_) {
        engine::log::Warning(engine::Str("analytics: ", UrlForLog(options_.url), " is behind by ", queue_.size(),
                                         " events; further events go to the events file only"));
        warnedFull_ = true;
      }
      return;
    }
    // Room again: the next time the queue fills up, it gets its own warning.
    warnedFull_ = false;
    queue_.push_back(std::move(body));
  }
  wake_.notify_one();
}

void AnalyticsPoster::Loop() {
  for (;;) {
    std::string body;
    {
      std::unique_lock lock(mutex_);
      // The condition covers spurious wake-ups as well as bodies posted while the worker was busy
      // sending.
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      body = std::move(queue_.front());
      queue_.pop_front();
    }
    std::string failure;
    const bool sent = Send(body, failure);
    if (!sent && !failing_) {
      engine::log::Warning(engine::Str("analytics: cannot post events to ", UrlForLog(options_.url), ": ", failure));
    } else if (sent && failing_) {
      engine::log::Info(engine::Str("analytics: posting events to ", UrlForLog(options_.url), " again"));
    }
    failing_ = !sent;
  }
}

bool AnalyticsPoster::Send(const std::string& body, std::string& failure) const {
  try {
    httplib::Client client(target_.schemeHostPort);
    if (!client.is_valid()) {
      failure = "the URL's host cannot be used";
      return false;
    }
    client.set_connection_timeout(options_.connectTimeout);
    client.set_read_timeout(options_.readTimeout);
    client.set_write_timeout(options_.readTimeout);
    const httplib::Result response = client.Post(target_.pathAndQuery.c_str(), body, "application/json");
    if (!response) {
      failure = "no answer (" + httplib::to_string(response.error()) + ")";
      return false;
    }
    if (response->status < 200 || response->status >= 300) {
      failure = "the endpoint answered HTTP " + std::to_string(response->status);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    // Thrown on this thread it would end the program; it is one lost post.
    failure = std::string("the request failed: ") + e.what();
    return false;
  }
}

}  // namespace platform
