#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/runtime/engine_system.h"

namespace engine {
class Runtime;
}

namespace platform {

// Hands an address (a web page, the store page, a mail link) to the system to
// open. Found by its interface, so the program (and a test) can put its own
// opener in place:
//
//   platform::UrlOpener::Of(runtime).Open(url);
//   runtime.AddSystemAs<platform::UrlOpener, SdlUrlOpener>();  // before first use
//
// Every address is checked here first, whoever opens it: the links come from
// a settings file, which is outside input.
class UrlOpener : public engine::EngineSystem {
 public:
  // Longer addresses are refused: no page or mail link of the game needs one,
  // and the opener passes it on to another program.
  static constexpr std::size_t kMaxBytes = 2048;

  // The runtime's opener; a LoggingUrlOpener is installed on first use.
  static UrlOpener& Of(engine::Runtime& runtime);

  // Refuses an address that Refusal objects to with one warning, opening
  // nothing; otherwise logs "Open URL: <url>" and hands it to Deliver.
  void Open(const std::string& url);
  // Why `url` must not be opened ("it is empty", ...), or empty when it may:
  // it must be an http, https or mailto address of at most kMaxBytes, without
  // spaces or control characters (those come percent-encoded).
  static std::string Refusal(std::string_view url);

 protected:
  // Opens a checked address; a failure is one warning.
  virtual void Deliver(const std::string& url) = 0;
};

}  // namespace platform
