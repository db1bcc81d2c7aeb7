#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

#include "platform/web/http_pool.h"

namespace platform {

struct AnalyticsPosterOptions {
  // Where each event is POSTed as one JSON object.
  std::string url;
  // The whole of one post, answer included: a dead, silent or trickling
  // endpoint holds the next event back this long at most.
  std::chrono::milliseconds deadline{5000};
  // The endpoint's answer is not read; one past this is refused unread.
  std::size_t maxAnswerBytes = 64u << 10;
  // Events waiting beyond this many are dropped (the events file keeps them):
  // an endpoint that is down for a long session must not grow memory forever.
  std::size_t maxPending = 1000;
};

// Sends event bodies to an HTTP endpoint one at a time, in the order they were
// handed over. Post never waits: the body joins a queue and a pool thread
// takes it from there. A failed request is not retried; the log says when the
// endpoint stops taking events and when it takes them again (one line each,
// not one per event).
//
//   AnalyticsPoster poster({.url = "http://127.0.0.1:9000/events"});
//   poster.Post(R"({"name":"game_start"})");
class AnalyticsPoster {
 public:
  // The options' URL must be a plain http(s) URL (see ParseHttpUrl).
  explicit AnalyticsPoster(AnalyticsPosterOptions options);
  // Drops what is still queued and cancels the post in flight.
  ~AnalyticsPoster() = default;
  AnalyticsPoster(const AnalyticsPoster&) = delete;
  AnalyticsPoster& operator=(const AnalyticsPoster&) = delete;

  // Main thread.
  void Post(std::string body);

 private:
  // Hands the next queued body to the pool; mutex_ held.
  void SendNextLocked();
  // A pool thread: the outcome of the post in flight.
  void Sent(const HttpAnswer& answer);

  const AnalyticsPosterOptions options_;
  std::mutex mutex_;
  std::deque<std::string> queue_;
  bool sending_ = false;
  bool warnedFull_ = false;
  bool failing_ = false;
  HttpPool pool_{1};  // last: stopped before anything its callbacks touch is gone
};

}  // namespace platform
