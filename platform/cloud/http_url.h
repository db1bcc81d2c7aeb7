#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An http:// or https:// URL split the way the HTTP client takes it.
struct HttpUrl {
  std::string schemeHostPort;  // "http://127.0.0.1:8080"
  std::string pathAndQuery;    // "/remote-config?app=1"; "/" when the URL has no path
};

// Empty unless `url` is a plain http(s) URL with a host. URLs carrying user
// credentials ("user:pass@host") are refused rather than sent half-understood,
// and so are URLs holding a space, a control character or a byte past ASCII,
// which would reach the request line or the Host header as they are.
[[nodiscard]] std::optional<HttpUrl> ParseHttpUrl(std::string_view url);

// The URL as a log line may show it: without credentials, query or fragment,
// which can carry keys.
std::string UrlForLog(std::string_view url);

}  // namespace platform
