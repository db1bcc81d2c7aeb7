#pragma once

#include <memory>
#include <string>

#include "platform/cloud/request_worker.h"
#include "platform/web/web_requests.h"

namespace platform {

// Web requests over HTTP(S) with cpp-httplib, one at a time on a worker
// thread; each outcome is posted to the main thread through the runtime's
// dispatcher. Destruction waits for the request in flight (bounded by its
// timeout) and drops the queued ones.
class HttpWebRequests final : public WebRequests {
 public:
  explicit HttpWebRequests(engine::Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

  std::shared_ptr<WebRequest> Get(const std::string& url, const WebRequestLimits& limits) override;

 private:
  engine::Dispatcher& dispatcher_;
  RequestWorker worker_;
};

}  // namespace platform
