#include "platform/url_opener/url_opener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform/url_opener/logging_url_opener.h"

namespace platform {

namespace {

// Enough of a refused address to recognise it in the log.
constexpr std::size_t kShownBytes = 80;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

UrlOpener& UrlOpener::Of(engine::Runtime& runtime) {
  if (UrlOpener* opener = runtime.FindSystem<UrlOpener>()) return *opener;
  return runtime.AddSystemAs<UrlOpener, LoggingUrlOpener>();
}

std::string UrlOpener::Refusal(std::string_view url) {
  if (url.empty()) return "it is empty";
  if (url.size() > kMaxBytes) return engine::Str("it is ", url.size(), " bytes long, more than ", kMaxBytes);
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7F; });
  if (!printable) return "it holds a space, a control character or a byte outside ASCII";
  for (const std::string_view scheme : {"https://", "http://", "mailto:"}) {
    if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size() ? "" : "it has nothing after its scheme";
  }
  return "it is not an http, https or mailto address";
}

void UrlOpener::Open(const std::string& url) {
  if (const std::string why = Refusal(url); !why.empty()) {
    const std::string shown = url.substr(0, kShownBytes) + (url.size() > kShownBytes ? "..." : "");
    engine::log::Warning(engine::Str("UrlOpener: not opening \"", shown, "\": ", why));
    return;
  }
  engine::log::Info(engine::Str("Open URL: ", url));
  Deliver(url);
}

}  // namespace platform
