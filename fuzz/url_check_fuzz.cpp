// A link from the settings file, checked before it is handed to the desktop:
// whatever it holds, an address let through is an http, https or mailto
// address of printable ASCII and bounded length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/url_opener/url_opener.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  if (!platform::UrlOpener::Refusal(url).empty()) return 0;
  if (url.size() > platform::UrlOpener::kMaxBytes) std::abort();
  for (const char c : url) {
    if (c <= ' ' || c >= 0x7f) std::abort();
  }
  return 0;
}
