/*
 * Starts the telemetry link on the first frame, or leaves it off when no uri is set. After
 * starting, it stores the advertising id as the device id, or "UnSupported" without one.
 */
#include "telemetry/net_starter.h"

#include "engine/core/log.h"
#include "platform/device/advertising_id.h"
#include "telemetry/account_manager.h"
#include "telemetry/net_manager.h"

void NetStarter::OnFirstFrame() {
  if (uri.empty()) {
    engine::log::Info("telemetry: no publish URL is configured; the log server link is off");
    return;
  }
  engine::log::Info("Start Connect With: " + uri);
  OSNet::NetManager::Instance().Start(uri);
  platform::AdvertisingId::Of(runtime()).Request([](const std::optional<std::string>& id) {
    OSNet::AccountManager::Instance().SetDeviceId(id.value_or("UnSupported"));
  });
}
