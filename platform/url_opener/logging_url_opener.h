#pragma once

#include <string>

#include "platform/url_opener/url_opener.h"

namespace platform {

// Opens nothing: the "Open URL: ..." line is all, so tests and tools that
// click links start no browser or mail program on the host.
class LoggingUrlOpener final : public UrlOpener {
 protected:
  void Deliver(const std::string& /*url*/) override {}
};

}  // namespace platform
