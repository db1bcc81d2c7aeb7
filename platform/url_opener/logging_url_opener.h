#pragma once

#include <string>

#include "platform/url_opener/url_opener.h"

namespace platform {

// The desktop's opener: it writes the address to the log instead of starting a
// browser or mail program, so headless runs and tests open nothing on the host.
class LoggingUrlOpener final : public UrlOpener {
 public:
  // Logs "Open URL: <url>"; an empty address is a warning.
  void Open(const std::string& url) override;
};

}  // namespace platform
