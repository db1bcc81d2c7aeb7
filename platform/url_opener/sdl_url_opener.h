#pragma once

#include <string>

#include "platform/url_opener/url_opener.h"

namespace platform {

// The desktop's opener: SDL's URL opener, which starts the desktop's handler
// for the address (xdg-open on Linux, detached, so the game never waits for
// a browser). The program installs it; a missing handler or a failed start is
// one warning.
class SdlUrlOpener final : public UrlOpener {
 protected:
  void Deliver(const std::string& url) override;
};

}  // namespace platform
