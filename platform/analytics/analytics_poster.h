#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/cloud/http_url.h"

namespace platform {

struct AnalyticsPosterOptions {
  // Where each event is POSTed as one JSON object.
  std::string url;
  // Bounds on one request, so a dead endpoint holds the worker only so long.
  std::chrono::milliseconds connectTimeout{2000};
  std::chrono::milliseconds readTimeout{3000};
  // Events waiting beyond this many are dropped (the events file keeps them):
  // an endpoint that is down for a long session must not grow memory forever.
  std::size_t maxPending = 1000;
};

// Sends event bodies to an HTTP endpoint from one worker thread, in the order
// they were handed over. Post never waits: the body joins a queue and the
// worker takes it from there. A failed request is not retried; the log says
// when the endpoint stops taking events and when it takes them again (one line
// each, not one per event).
//
//   AnalyticsPoster poster({.url = "http://127.0.0.1:9000/events"});
//   poster.Post(R"({"name":"game_start"})");
class AnalyticsPoster {
 public:
  // The options' URL must be a plain http(s) URL (see ParseHttpUrl).
  explicit AnalyticsPoster(AnalyticsPosterOptions options);
  // Drops what is still queued and waits for the request in flight, which the
  // timeouts bound.
  ~AnalyticsPoster();
  AnalyticsPoster(const AnalyticsPoster&) = delete;
  AnalyticsPoster& operator=(const AnalyticsPoster&) = delete;

  // Main thread.
  void Post(std::string body);

 private:
  void Loop();
  // Blocking; worker thread. True when the endpoint answered 2xx.
  [[nodiscard]] bool Send(const std::string& body, std::string& failure) const;

  const AnalyticsPosterOptions options_;
  const HttpUrl target_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  bool stopping_ = false;
  bool warnedFull_ = false;  // main thread
  bool failing_ = false;     // worker thread
  std::thread thread_;       // last: starts once everything above exists
};

}  // namespace platform
