#pragma once

#include <string>

#include "engine/runtime/engine_system.h"

namespace engine {
class Runtime;
}

namespace platform {

// Hands an address (a web page, the store page, a mail link) to the system to
// open. Found by its interface, so a test can put its own opener in place:
//
//   platform::UrlOpener::Of(runtime).Open(url);
//   runtime.AddSystemAs<platform::UrlOpener, RecordingOpener>();  // before first use
class UrlOpener : public engine::EngineSystem {
 public:
  // The runtime's opener; a LoggingUrlOpener is installed on first use.
  static UrlOpener& Of(engine::Runtime& runtime);

  virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
