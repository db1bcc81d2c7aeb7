#pragma once

#include "engine/runtime/engine_system.h"

namespace engine {
class Runtime;
}

namespace platform {

// Device vibration. A desktop cannot vibrate: the default service records
// each request in the log.
class Haptics : public engine::EngineSystem {
 public:
  static Haptics& Of(engine::Runtime& runtime);
  // One default vibration.
  virtual void Vibrate() = 0;
};

}  // namespace platform
