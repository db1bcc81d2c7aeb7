#pragma once

#include <memory>
#include <string>

#include "platform/web/http_pool.h"
#include "platform/web/web_requests.h"

namespace platform {

// Web requests over HTTP(S), side by side on a small pool of threads (see
// HttpPool), so each request's time limit runs from the moment it is asked
// for and a slow one holds up no other; each outcome is posted to the main
// thread through the runtime's dispatcher. Destruction cancels what is in
// flight; those outcomes never arrive.
class HttpWebRequests final : public WebRequests {
 public:
  // Downloads asked for together run together, up to this many at once.
  static constexpr std::size_t kThreads = 4;

  explicit HttpWebRequests(engine::Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

  std::shared_ptr<WebRequest> Get(const std::string& url, const WebRequestLimits& limits) override;

 private:
  engine::Dispatcher& dispatcher_;
  HttpPool pool_{kThreads};  // declared last: stopped before anything it posts to is gone
};

}  // namespace platform
