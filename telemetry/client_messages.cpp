/*
 * Fills the session message from the device and account, and writes each message's members into
 * JSON. The JSON type keeps insertion order, so the order of the assignments in a WriteFields is
 * the order of the keys it adds. Optional texts go through TextOrNull; numbers and booleans are
 * written directly.
 */
#include "telemetry/client_messages.h"

#include "engine/runtime/runtime.h"
#include "publisher_sdk/credentials.h"
#include "telemetry/account_manager.h"

namespace OSNet {

namespace {

// A default-constructed JSON value is null, so an absent text still produces its key. A present
// but empty text stays "" and is not turned into null.
nlohmann::ordered_json TextOrNull(const Text& t) { return t ? nlohmann::ordered_json(*t) : nlohmann::ordered_json(); }

}  // namespace

// Takes a snapshot: an identity value set on AccountManager afterwards does not reach a message
// already built. Texts unknown at this moment stay absent, and the code may still be -1.
CSInitSession::CSInitSession() {
  AccountManager& account = AccountManager::Instance();
  const engine::DeviceFacts& device = engine::Runtime::Get().device();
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

// The key strings are part of the message format and are independent of the member names, so
// renaming a member must not change them.
void CSInitSession::WriteFields(nlohmann::ordered_json& o) const {
  o["code"] = code;
  o["gameId"] = TextOrNull(gameId);
  o["deviceId"] = TextOrNull(deviceId);
  o["platform"] = TextOrNull(platform);
  o["appVersion"] = TextOrNull(appVersion);
  o["deviceName"] = TextOrNull(deviceName);
  o["deviceOS"] = TextOrNull(deviceOS);
  o["fcmToken"] = TextOrNull(fcmToken);
  o["deviceModel"] = TextOrNull(deviceModel);
  o["screenWidth"] = screenWidth;
  o["screenHeight"] = screenHeight;
  o["systemMemorySize"] = systemMemorySize;
}

nlohmann::ordered_json CSInitSession::ToLoggedJson() const {
  nlohmann::ordered_json out = ToJson();
  // Only this local copy is masked; the member keeps the full token for sending. The check is
  // needed because an absent optional must not be dereferenced.
  if (fcmToken) out["fcmToken"] = MaskCredential(*fcmToken);
  return out;
}

void CSLevelLog::WriteFields(nlohmann::ordered_json& o) const {
  o["level"] = level;
  o["difficulty"] = TextOrNull(difficulty);
  o["duration"] = duration;
  o["status"] = TextOrNull(status);
  o["where"] = TextOrNull(where);
}

void CSResourceLog::WriteFields(nlohmann::ordered_json& o) const {
  o["flowType"] = TextOrNull(flowType);
  o["itemType"] = TextOrNull(itemType);
  o["itemId"] = TextOrNull(itemId);
  o["currency"] = TextOrNull(currency);
  o["amount"] = amount;
  o["level"] = level;
  o["valueBefore"] = valueBefore;
  o["valueAfter"] = valueAfter;
  // A map becomes a JSON object with its keys sorted, and an empty one becomes {} and not null.
  o["detail"] = detail;
}

void CSAdLog::WriteFields(nlohmann::ordered_json& o) const {
  o["sessionId"] = TextOrNull(sessionId);
  o["type"] = TextOrNull(type);
  o["adId"] = TextOrNull(adId);
  o["adSource"] = TextOrNull(adSource);
  o["adName"] = TextOrNull(adName);
  o["adWhere"] = TextOrNull(adWhere);
  o["level"] = level;
}

void CSUpdateAdLog::WriteFields(nlohmann::ordered_json& o) const {
  o["sessionId"] = TextOrNull(sessionId);
  o["status"] = TextOrNull(status);
}

void CSLoadGameLog::WriteFields(nlohmann::ordered_json& o) const {
  o["timeLoadGame"] = timeLoadGame;
  o["level"] = level;
}

// Writes the duration as stored; it is not computed from the start and end times here.
void CSSessionModeLog::WriteFields(nlohmann::ordered_json& o) const {
  o["mode"] = TextOrNull(mode);
  o["startTime"] = startTime;
  o["endTime"] = endTime;
  o["duration"] = duration;
  o["maxPassedLevel"] = maxPassedLevel;
}

void CSFCMReceivedLog::WriteFields(nlohmann::ordered_json& o) const {
  o["messageId"] = TextOrNull(messageId);
  o["buttonClicked"] = TextOrNull(buttonClicked);
  o["gameRunning"] = gameRunning;
}

void CSSubscribeTopicRsp::WriteFields(nlohmann::ordered_json& o) const {
  o["topicName"] = TextOrNull(topicName);
  o["subscribe"] = subscribe;
  o["success"] = success;
}

}  // namespace OSNet
