/*
 * Installs, on first use, a haptics service that writes a log line per vibration, unless the
 * runtime already has another one.
 */
#include "platform/haptics/haptics.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace platform {

namespace {

class LoggedHaptics final : public Haptics {
 public:
  void Vibrate() override { engine::log::Info("haptics: vibrate"); }
};

}  // namespace

Haptics& Haptics::Of(engine::Runtime& runtime) {
  if (Haptics* h = runtime.FindSystem<Haptics>()) return *h;
  return runtime.AddSystemAs<Haptics, LoggedHaptics>();
}

}  // namespace platform
