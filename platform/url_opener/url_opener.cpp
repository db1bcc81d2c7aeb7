/*
 * Looks up the runtime's opener and installs the logging one only when none is found, so an
 * earlier one wins.
 */
#include "platform/url_opener/url_opener.h"

#include "engine/runtime/runtime.h"
#include "platform/url_opener/logging_url_opener.h"

namespace platform {

UrlOpener& UrlOpener::Of(engine::Runtime& runtime) {
  if (UrlOpener* opener = runtime.FindSystem<UrlOpener>()) return *opener;
  return runtime.AddSystemAs<UrlOpener, LoggingUrlOpener>();
}

}  // namespace platform
