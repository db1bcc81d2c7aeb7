/*
 * Maps event names to factories, so that an arriving event can be turned into an empty message of
 * the right kind.
 */
#include "telemetry/server_message_registry.h"

#include "telemetry/server_messages.h"

namespace OSNet {

const ServerMessageRegistry& ServerMessageRegistry::Catalogue() {
  // Built once, on first use. For a kind left out here, Make returns nullptr.
  static const ServerMessageRegistry registry = [] {
    ServerMessageRegistry r;
    r.Add<SCInitSession>();
    r.Add<SCClientConfig>();
    r.Add<SCRemoteConfig>();
    r.Add<SCSubscribeTopic>();
    r.Add<SCAdLog>();
    r.Add<SCUpdateAdLog>();
    r.Add<SCLoadGameLog>();
    r.Add<SCSessionModeLog>();
    r.Add<SCForceClose>();
    r.Add<SCForceUpdateVersion>();
    return r;
  }();
  return registry;
}

std::unique_ptr<SCMessage> ServerMessageRegistry::Make(const std::string& event) const {
  auto it = factories_.find(event);
  return it == factories_.end() ? nullptr : it->second();
}

}  // namespace OSNet
