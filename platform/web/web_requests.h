#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/runtime/engine_system.h"

namespace engine {
class Dispatcher;
class Runtime;
}  // namespace engine

namespace platform {

// Limits of one request: it fails when it takes longer than `timeout` in all
// (connecting, waiting and reading together, counted from the moment it was
// asked for) or when its body would exceed `maxBytes`.
struct WebRequestLimits {
  std::chrono::milliseconds timeout{1000};
  std::size_t maxBytes = 16 * 1024 * 1024;
};

// How a request ended.
struct WebResponse {
  bool ok = false;
  // The HTTP status, 0 when there was no answer.
  int status = 0;
  std::string body;
  // Why it failed, for the log (never holds the URL's query).
  std::string error;
};

// One request in flight. Its outcome arrives on the main thread, in a frame
// after the one that started it; until then done() is false.
class WebRequest {
 public:
  bool done() const { return done_; }
  // Valid once done().
  const WebResponse& response() const { return response_; }
  // 0 to 1: the share of the body received so far (0 while its size is not
  // known yet, 1 once done). Written by the worker thread, read anywhere.
  float progress() const { return done_ ? 1.0f : progress_->load(std::memory_order_relaxed); }

 private:
  friend class HttpWebRequests;
  bool done_ = false;
  WebResponse response_;
  // Shared with the thread that reads the body, which may outlive the request.
  std::shared_ptr<std::atomic<float>> progress_ = std::make_shared<std::atomic<float>>(0.0f);
};

// Web requests (downloads). Found by its interface, so a test can answer
// them itself:
//
//   std::shared_ptr<platform::WebRequest> r =
//       platform::WebRequests::Of(runtime).Get("http://127.0.0.1:8080/a.txt", {});
//   ... in a later frame: if (r->done() && r->response().ok) use(r->response().body);
class WebRequests : public engine::EngineSystem {
 public:
  // The runtime's service: HttpWebRequests, installed on first use.
  static WebRequests& Of(engine::Runtime& runtime);

  // Main thread. A URL that is not a plain http(s) URL fails too, with its
  // outcome delivered like any other.
  virtual std::shared_ptr<WebRequest> Get(const std::string& url, const WebRequestLimits& limits) = 0;
};

}  // namespace platform
