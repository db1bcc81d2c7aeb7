#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/engine_system.h"

namespace engine {
class Runtime;
}

namespace platform {

// The device's advertising identifier. A desktop has none, so this one is made
// once per installation: a random id kept in the file `advertising_id` in the
// data folder. When that file can be neither read nor written the platform
// "cannot give one": the answer is absent.
class AdvertisingId : public engine::EngineSystem {
 public:
  static AdvertisingId& Of(engine::Runtime& runtime);

  // Answers on the main thread, from the next frame's dispatcher pass.
  virtual void Request(std::function<void(const std::optional<std::string>& id)> answer) = 0;
};

}  // namespace platform
