#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// HTTP requests with bounds a hostile or broken server cannot stretch, run on
// a small pool of threads so the main thread never waits on the network.
//
//   HttpPool pool(2);
//   pool.Start({.url = "http://127.0.0.1:8080/config", .limits = {.deadline = 5s, .maxBytes = 1 << 20}},
//              [](HttpAnswer answer) { /* a pool thread: post it to the main thread */ });
//
// Every request ends by its deadline, counted from the moment it was asked
// for: connecting, waiting, the headers, the body and any redirects together,
// whether the server is silent, trickles a byte at a time or never stops. Its
// body is read into memory up to `maxBytes`, counted after a gzip or deflate
// encoding is undone, so neither an endless body nor a small compressed one
// that inflates to gigabytes can grow the game past it.
struct HttpLimits {
  std::chrono::milliseconds deadline{1000};
  std::size_t maxBytes = 1u << 20;
};

struct HttpRequest {
  std::string url;  // a plain http(s) URL (see ParseHttpUrl)
  HttpLimits limits;
  // Empty for a GET; otherwise POSTed with `contentType`.
  std::string body;
  std::string contentType = "application/json";
  // When given, the share of the body received so far (0 to 1, while the
  // server has said the body's size), written from the request's thread.
  std::shared_ptr<std::atomic<float>> progress;
};

struct HttpAnswer {
  enum class Outcome {
    Answered,     // the server answered: `status` and `body` hold the answer
    BadUrl,       // not a plain http(s) URL with a usable host
    Unreachable,  // no answer: refused, reset, or not HTTP
    TimedOut,     // no whole answer within the deadline
    TooLarge,     // the body (inflated) passed maxBytes
    Cancelled,    // the pool was shutting down
  };
  Outcome outcome = Outcome::Unreachable;
  int status = 0;
  std::string body;
  // For the log when not answered; never holds the URL's query.
  std::string error;

  bool ok() const { return outcome == Outcome::Answered && status >= 200 && status < 300; }
};

// The threads are started as requests come, up to `threads`; a request asked
// for while all are busy waits for one, its deadline already running.
// Destruction cancels every request in flight and drops the waiting ones
// (their callbacks are not called) and returns within kShutdownGrace even when
// a thread is stuck where no cancel reaches (resolving a host name): that
// thread is let go and ends on its own, touching nothing of its caller's.
class HttpPool {
 public:
  // A pool's destruction never holds up the game's exit longer than this.
  static constexpr std::chrono::milliseconds kShutdownGrace{250};

  using Done = std::function<void(HttpAnswer)>;

  explicit HttpPool(std::size_t threads);
  ~HttpPool();
  HttpPool(const HttpPool&) = delete;
  HttpPool& operator=(const HttpPool&) = delete;

  // Any thread. `done` runs on a pool thread once the request has ended,
  // never after the pool's destruction has begun; it must be quick (post the
  // answer somewhere and return).
  void Start(HttpRequest request, Done done);

  // What the pool's threads share; each holds it, so it outlives the pool
  // for a thread let go at destruction.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace platform
