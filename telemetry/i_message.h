#pragma once

#include <string>

namespace OSNet {

// A message of the telemetry link, known by its event name.
class IMessage {
 public:
  virtual ~IMessage() = default;
  virtual std::string GetEvent() const = 0;
};

}  // namespace OSNet
