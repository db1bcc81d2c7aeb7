#include "framework/utility/download_helper.h"

#include <cstdint>
#include <span>

#include "engine/core/log.h"
#include "engine/input/utf8.h"
#include "engine/runtime/runtime.h"
#include "engine/sequence/awaitables.h"
#include "framework/utility/file_helper.h"
#include "platform/cloud/http_url.h"
#include "platform/web/web_requests.h"

namespace ZKSDK::Utility {

std::shared_ptr<platform::WebRequest> DownloadHelper::uwr;

namespace {

constexpr platform::WebRequestLimits kLimits{.timeout = std::chrono::milliseconds(1000),
                                             .maxBytes = 16 * 1024 * 1024};

// The one place the static helper reaches the run.
platform::WebRequests& Requests() { return platform::WebRequests::Of(engine::Runtime::Get()); }

// The outcome as the downloads see it: an empty body is no result either.
bool Succeeded(const std::string& url, const platform::WebResponse& response) {
  std::string why = response.error;
  if (response.ok && response.body.empty()) why = "the answer is empty";
  if (why.empty()) return true;
  engine::log::Warning(engine::Str("DownloadHelper: download of '", platform::UrlForLog(url), "' failed: ", why));
  return false;
}

}  // namespace

float DownloadHelper::GetDownloadProgress() { return uwr ? uwr->progress() : 0.0f; }

engine::Sequence DownloadHelper::IEDownLoadText(std::string url, TextCompleted completed) {
  std::shared_ptr<platform::WebRequest> request =
      Requests().Get(url, kLimits);
  uwr = request;
  // A plain pointer in the predicate: the frame's `request` keeps it alive.
  const platform::WebRequest* pending = request.get();
  const auto finished = [pending] { return pending->done(); };
  co_await engine::WaitUntil(finished);
  const platform::WebResponse& response = request->response();
  const bool ok = Succeeded(url, response);
  if (completed) completed(ok, ok ? engine::utf8::Sanitized(response.body) : std::string());
}

engine::Sequence DownloadHelper::IEDownloadAndSave(std::string url, std::string savedPath, SaveCompleted completed) {
  std::shared_ptr<platform::WebRequest> request =
      Requests().Get(url, kLimits);
  uwr = request;
  const platform::WebRequest* pending = request.get();
  const auto finished = [pending] { return pending->done(); };
  co_await engine::WaitUntil(finished);
  const platform::WebResponse& response = request->response();
  bool ok = Succeeded(url, response);
  if (ok) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    ok = FileHelper::SaveFileBinary(std::span<const std::uint8_t>(bytes, response.body.size()), savedPath);
  }
  if (completed) completed(ok);
}

}  // namespace ZKSDK::Utility
