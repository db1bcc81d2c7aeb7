#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "telemetry/sc_message.h"

namespace OSNet {

// Every server message kind by its event name: what the session registers
// with the connection (a table of kinds, since C++ cannot discover them).
class ServerMessageRegistry {
 public:
  using Factory = std::function<std::unique_ptr<SCMessage>()>;

  // The catalogue of this game.
  static const ServerMessageRegistry& Catalogue();

  template <class Kind>
  void Add() {
    factories_[Kind().GetEvent()] = [] { return std::make_unique<Kind>(); };
  }
  // A fresh message of the kind registered under `event`, or nullptr.
  [[nodiscard]] std::unique_ptr<SCMessage> Make(const std::string& event) const;
  const std::map<std::string, Factory>& kinds() const { return factories_; }

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace OSNet
