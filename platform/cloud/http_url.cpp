#include "platform/cloud/http_url.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char may hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

std::optional<HttpUrl> ParseHttpUrl(std::string_view url) {
  // The host goes into the Host header and the target into the request line
  // as they are: a line break there would forge a header of its own.
  const auto fits = [](char c) { return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7f; };
  if (!std::all_of(url.begin(), url.end(), fits)) return std::nullopt;
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  const std::string scheme = Lower(url.substr(0, schemeEnd));
  if (scheme != "http" && scheme != "https") return std::nullopt;

  std::string_view rest = url.substr(schemeEnd + 3);
  const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  const std::string_view authority = rest.substr(0, authorityEnd);
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

  std::string_view target = rest.substr(authorityEnd);
  target = target.substr(0, std::min(target.find('#'), target.size()));
  HttpUrl out;
  // Built by appending: operator+ on these strings trips a false -Wrestrict
  // in GCC 12's optimiser.
  out.schemeHostPort.append(scheme).append("://").append(authority);
  if (target.empty() || target.front() != '/') out.pathAndQuery.push_back('/');
  out.pathAndQuery.append(target);
  return out;
}

std::string UrlForLog(std::string_view url) {
  std::string_view shown = url.substr(0, std::min(url.find_first_of("?#"), url.size()));
  const std::size_t schemeEnd = shown.find("://");
  const std::size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
  const std::size_t authorityEnd = std::min(shown.find('/', authorityStart), shown.size());
  const std::size_t at = shown.substr(0, authorityEnd).rfind('@');
  if (at == std::string_view::npos || at < authorityStart) return std::string(shown);
  return std::string(shown.substr(0, authorityStart)) + std::string(shown.substr(at + 1));
}

}  // namespace platform
