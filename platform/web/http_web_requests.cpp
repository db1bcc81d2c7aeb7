#include "platform/web/http_web_requests.h"

#include "engine/core/dispatcher.h"
#include "engine/runtime/runtime.h"

namespace platform {

WebRequests& WebRequests::Of(engine::Runtime& runtime) {
  if (WebRequests* service = runtime.FindSystem<WebRequests>()) return *service;
  return runtime.AddSystemAs<WebRequests, HttpWebRequests>(runtime.dispatcher());
}

std::shared_ptr<WebRequest> HttpWebRequests::Get(const std::string& url, const WebRequestLimits& limits) {
  auto request = std::make_shared<WebRequest>();
  HttpRequest http;
  http.url = url;
  http.limits = {.deadline = limits.timeout, .maxBytes = limits.maxBytes};
  http.progress = request->progress_;
  pool_.Start(std::move(http), [request, dispatcher = &dispatcher_](HttpAnswer answer) {
    WebResponse response;
    response.ok = answer.ok();
    response.status = answer.status;
    response.error = std::move(answer.error);
    if (response.ok) response.body = std::move(answer.body);
    dispatcher->Post([request, response = std::move(response)]() mutable {
      request->response_ = std::move(response);
      request->done_ = true;
    });
  });
  return request;
}

}  // namespace platform
