/*
 * Fetches a URL and hands the result to a callback as text, a saved file, an audio clip or a
 * texture. Each download is a coroutine that starts its request, waits until it is done, checks
 * the response, converts the body and then calls back once. The latest request is also kept in a
 * static pointer, which only the progress reading uses.
 */
#include "framework/utility/download_helper.h"

#include <cstdint>
#include <span>

#include "engine/core/log.h"
#include "engine/input/utf8.h"
#include "engine/runtime/runtime.h"
#include "engine/sequence/awaitables.h"
#include "framework/utility/file_helper.h"
#include "platform/cloud/http_url.h"
#include "platform/media/image_decoder.h"
#include "platform/media/wav_decoder.h"
#include "platform/web/web_requests.h"

namespace ZKSDK::Utility {

// Each Start replaces this, so with two downloads running the progress is that of the later one. A
// finished request stays held here, body included, until the next one takes its place.
std::shared_ptr<platform::WebRequest> DownloadHelper::uwr;

namespace {

// One set of limits serves all four downloads: a body over 16 * 1024 * 1024 = 16777216 bytes fails
// whatever it holds, and raising the cap for textures raises it for text too.
constexpr platform::WebRequestLimits kLimits{.timeout = std::chrono::milliseconds(1000), .maxBytes = 16 * 1024 * 1024};

// The one place the static helper reaches the run.
platform::WebRequests& Requests() { return platform::WebRequests::Of(engine::Runtime::Get()); }

// The one warning of a failed download, whatever the cause (a body that does
// not decode included).
void Failed(const std::string& url, const std::string& why) {
  engine::log::Warning(engine::Str("DownloadHelper: download of '", platform::UrlForLog(url), "' failed: ", why));
}

// The outcome as the downloads see it: an empty body is no result either.
bool Succeeded(const std::string& url, const platform::WebResponse& response) {
  std::string why = response.error;
  // Only a request that went well is checked for an empty body, so a failed one keeps its own
  // error as the reason.
  if (response.ok && response.body.empty()) why = "the answer is empty";
  if (why.empty()) return true;
  Failed(url, why);
  return false;
}

// The wait for a request to finish; the coroutine frame's shared pointer keeps
// the request alive while the predicate looks at it.
auto Finished(const platform::WebRequest& request) {
  const platform::WebRequest* pending = &request;
  return engine::WaitUntil([pending] { return pending->done(); });
}

std::span<const std::uint8_t> Bytes(const std::string& body) {
  // A view, not a copy: it holds only while the response's body does, here as long as the
  // coroutine keeps its request.
  return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

}  // namespace

std::shared_ptr<platform::WebRequest> DownloadHelper::Start(const std::string& url) {
  uwr = Requests().Get(url, kLimits);
  return uwr;
}

float DownloadHelper::GetDownloadProgress() { return uwr ? uwr->progress() : 0.0f; }

// The strings and the callback are taken by value because the coroutine resumes in later frames,
// when the caller's temporaries are gone.
engine::Sequence DownloadHelper::IEDownLoadText(std::string url, TextCompleted completed) {
  // A local pointer rather than uwr: another download may start during the wait and replace uwr,
  // and this one must still read its own response.
  const std::shared_ptr<platform::WebRequest> request = Start(url);
  co_await Finished(*request);
  const platform::WebResponse& response = request->response();
  const bool ok = Succeeded(url, response);
  if (completed) completed(ok, ok ? engine::utf8::Sanitized(response.body) : std::string());
}

engine::Sequence DownloadHelper::IEDownloadAndSave(std::string url, std::string savedPath, SaveCompleted completed) {
  const std::shared_ptr<platform::WebRequest> request = Start(url);
  co_await Finished(*request);
  const platform::WebResponse& response = request->response();
  bool ok = Succeeded(url, response);
  if (ok) {
    // A failed write turns ok false without a warning from here, since FileHelper logs its own.
    ok = FileHelper::SaveFileBinary(Bytes(response.body), savedPath);
  }
  if (completed) completed(ok);
}

engine::Sequence DownloadHelper::IEDownLoadAudioClip(std::string url, AudioClipCompleted complete) {
  const std::shared_ptr<platform::WebRequest> request = Start(url);
  co_await Finished(*request);
  const platform::WebResponse& response = request->response();
  engine::ClipPtr clip;
  if (Succeeded(url, response)) {
    platform::WavDecoded decoded = platform::DecodeWav(Bytes(response.body), platform::UrlForLog(url));
    if (!decoded.clip) Failed(url, decoded.error);
    // A body that did not decode leaves clip null, so it reaches the callback just as a failed
    // request does.
    clip = std::move(decoded.clip);
  }
  const bool ok = clip != nullptr;  // read before the move: argument order is unspecified
  if (complete) complete(ok, std::move(clip));
}

engine::Sequence DownloadHelper::IEDownLoadTexture(std::string url, TextureCompleted complete) {
  const std::shared_ptr<platform::WebRequest> request = Start(url);
  co_await Finished(*request);
  const platform::WebResponse& response = request->response();
  std::optional<engine::Texture> texture;
  if (Succeeded(url, response)) {
    platform::ImageDecoded decoded = platform::DecodeImage(Bytes(response.body));
    if (!decoded.texture) Failed(url, decoded.error);
    texture = std::move(decoded.texture);
  }
  const bool ok = texture.has_value();
  if (complete) complete(ok, std::move(texture));
}

}  // namespace ZKSDK::Utility
