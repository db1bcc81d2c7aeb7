#include "platform/web/http_web_requests.h"

#include <httplib.h>

#include <exception>

#include "engine/core/dispatcher.h"
#include "engine/runtime/runtime.h"
#include "platform/cloud/http_url.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

WebResponse Failed(std::string error, int status = 0) {
  WebResponse r;
  r.status = status;
  r.error = std::move(error);
  return r;
}

// Blocking: runs on the worker thread, touching only its arguments and the
// request's progress.
WebResponse Fetch(const std::string& address, const WebRequestLimits& limits, std::atomic<float>& progress) {
  const std::optional<HttpUrl> url = ParseHttpUrl(address);
  if (!url) return Failed("not an http:// or https:// URL with a host");
  httplib::Client client(url->schemeHostPort);
  if (!client.is_valid()) return Failed("the URL's host cannot be used");

  // The client's timeouts bound each wait; the deadline bounds the whole, so a
  // server that trickles its answer cannot hold the request open.
  const auto deadline = Clock::now() + limits.timeout;
  client.set_connection_timeout(limits.timeout);
  client.set_read_timeout(limits.timeout);
  client.set_write_timeout(limits.timeout);
  client.set_follow_location(true);

  WebResponse out;
  bool late = false, tooLarge = false;
  std::size_t expected = 0;
  const httplib::Result result = client.Get(
      url->pathAndQuery,
      [&](const httplib::Response& r) {
        if (r.has_header("Content-Length")) {
          expected = static_cast<std::size_t>(std::strtoull(r.get_header_value("Content-Length").c_str(), nullptr, 10));
          if (expected > limits.maxBytes) {
            tooLarge = true;
            return false;
          }
        }
        return true;
      },
      [&](const char* data, std::size_t length) {
        if (Clock::now() > deadline) {
          late = true;
          return false;
        }
        if (out.body.size() + length > limits.maxBytes) {
          tooLarge = true;
          return false;
        }
        out.body.append(data, length);
        if (expected > 0) progress.store(static_cast<float>(out.body.size()) / static_cast<float>(expected));
        return true;
      });
  if (tooLarge) return Failed("the answer is larger than " + std::to_string(limits.maxBytes) + " bytes");
  if (late) return Failed("no complete answer within " + std::to_string(limits.timeout.count()) + " ms");
  if (!result) {
    if (result.error() == httplib::Error::Read && Clock::now() >= deadline) {
      return Failed("no answer within " + std::to_string(limits.timeout.count()) + " ms");
    }
    return Failed("no answer (" + httplib::to_string(result.error()) + ")");
  }
  out.status = result->status;
  if (result->status < 200 || result->status >= 300) {
    return Failed("the server answered HTTP " + std::to_string(result->status), result->status);
  }
  out.ok = true;
  return out;
}

}  // namespace

WebRequests& WebRequests::Of(engine::Runtime& runtime) {
  if (WebRequests* service = runtime.FindSystem<WebRequests>()) return *service;
  return runtime.AddSystemAs<WebRequests, HttpWebRequests>(runtime.dispatcher());
}

std::shared_ptr<WebRequest> HttpWebRequests::Get(const std::string& url, const WebRequestLimits& limits) {
  auto request = std::make_shared<WebRequest>();
  worker_.Run([request, url, limits, dispatcher = &dispatcher_] {
    WebResponse response;
    try {
      response = Fetch(url, limits, request->progress_);
    } catch (const std::exception& e) {
      // Thrown on this thread it would end the program; as an outcome it is a
      // failure like any other.
      response = Failed(std::string("the request failed: ") + e.what());
    }
    dispatcher->Post([request, response = std::move(response)]() mutable {
      request->response_ = std::move(response);
      request->done_ = true;
    });
  });
  return request;
}

}  // namespace platform
