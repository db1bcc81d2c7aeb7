/*
 * Fills CSInitSession from the account and device facts, and makes the copy of it that the log may
 * show.
 */
#include "telemetry/client_messages.h"

#include "engine/json/outside_json.h"
#include "publisher_sdk/credentials.h"
#include "telemetry/account_manager.h"

namespace OSNet {

CSInitSession::CSInitSession(const engine::DeviceFacts& device) {
  AccountManager& account = AccountManager::Instance();
  code = account.Code();
  gameId = device.packageId;
  deviceId = account.DeviceId();
  platform = account.Platform();
  appVersion = device.appVersion;
  deviceName = device.deviceName;
  deviceOS = device.operatingSystem;
  fcmToken = account.FcmToken();
  deviceModel = device.deviceModel;
  screenWidth = device.screenWidth;
  screenHeight = device.screenHeight;
  systemMemorySize = device.systemMemoryMb;
}

nlohmann::ordered_json CSInitSession::ToLoggedJson() const {
  nlohmann::ordered_json out = ToJson();
  // Only the log copy is masked; ToJson and ToJsonText keep the full token for the server.
  if (fcmToken) out["fcmToken"] = MaskCredential(*fcmToken);
  return out;
}

std::optional<std::string> CSInitSession::MaskedText() const {
  // Without a token nothing needs hiding, so NetManager::Send logs the wire text itself.
  if (!fcmToken) return std::nullopt;
  return engine::json::Dump(ToLoggedJson());
}

}  // namespace OSNet
