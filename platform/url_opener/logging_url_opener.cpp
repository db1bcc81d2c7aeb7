/*
 * Stands in for a real opener by writing one log entry per call, a warning for an empty address.
 */
#include "platform/url_opener/logging_url_opener.h"

#include "engine/core/log.h"

namespace platform {

void LoggingUrlOpener::Open(const std::string& url) {
  if (url.empty()) {
    engine::log::Warning("UrlOpener: empty address, nothing opened");
    return;
  }
  engine::log::Info(engine::Str("Open URL: ", url));
}

}  // namespace platform
