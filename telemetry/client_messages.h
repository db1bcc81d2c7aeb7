/*
 * Defines the records sent to the server, each tied to an event name and a member table. A kind
 * passes itself to CSMessageOf, whose writers walk Members() to produce the JSON, and CSMessage
 * then adds clientTime at the end. Table order therefore sets the order on the wire, and a field
 * missing from its table is not written. LogManager sets the public fields of its log kinds and
 * calls Send; CSInitSession instead fills itself on construction and masks its token for the log.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/device_facts.h"
#include "telemetry/core_events.h"
#include "telemetry/cs_message.h"

// The client-to-server messages. Fields are public and in the order the server
// expects them; texts may be absent (sent as null).
namespace OSNet {

using Text = std::optional<std::string>;

// NetManager::SendInitSession sends this as not important, and NetManager::Send lets its event
// through before the session has started, when other unimportant messages are dropped.
class CSInitSession final : public CSMessageOf<CSInitSession> {
 public:
  int code = -1;
  // deviceId holds "UnSupported" when the platform gave no advertising id; fcmToken stays absent,
  // and is written as null, while the account has none.
  Text gameId, deviceId, platform, appVersion, deviceName, deviceOS, fcmToken, deviceModel;
  int screenWidth = 0;
  int screenHeight = 0;
  // Megabytes, copied from DeviceFacts::systemMemoryMb.
  int systemMemorySize = 0;

  // Every field filled from the account identity and the device facts.
  explicit CSInitSession(const engine::DeviceFacts& device);
  std::string GetEvent() const override { return CoreEvents::CS_INIT_SESSION; }
  // Labels the log line only; the wire carries the name from GetEvent.
  std::string KindName() const override { return "CSInitSession"; }
  // The push token is a credential: the log shows only its start.
  nlohmann::ordered_json ToLoggedJson() const override;
  // Has a value only when fcmToken does, and then holds the text of ToLoggedJson.
  std::optional<std::string> MaskedText() const override;

  // The string is the key on the wire and the member pointer supplies the value, so a C++ field
  // can be renamed without changing the JSON as long as its string stays.
  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(
        MemberOf("code", &CSInitSession::code), MemberOf("gameId", &CSInitSession::gameId),
        MemberOf("deviceId", &CSInitSession::deviceId), MemberOf("platform", &CSInitSession::platform),
        MemberOf("appVersion", &CSInitSession::appVersion), MemberOf("deviceName", &CSInitSession::deviceName),
        MemberOf("deviceOS", &CSInitSession::deviceOS), MemberOf("fcmToken", &CSInitSession::fcmToken),
        MemberOf("deviceModel", &CSInitSession::deviceModel), MemberOf("screenWidth", &CSInitSession::screenWidth),
        MemberOf("screenHeight", &CSInitSession::screenHeight),
        MemberOf("systemMemorySize", &CSInitSession::systemMemorySize));
  }
};

class CSLevelLog final : public CSMessageOf<CSLevelLog> {
 public:
  int level = 0;
  // LogManager::LogLevel stores the enumeration name in lower case: LevelDifficulty::Hard becomes
  // "hard".
  Text difficulty;
  int duration = 0;
  // status is lowered in the same way, so FailAfterPassed becomes "failafterpassed" with no
  // separators; where is kept as the caller wrote it.
  Text status, where;
  std::string GetEvent() const override { return CoreEvents::CS_LEVEL_LOG; }
  std::string KindName() const override { return "CSLevelLog"; }

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("level", &CSLevelLog::level), MemberOf("difficulty", &CSLevelLog::difficulty),
                           MemberOf("duration", &CSLevelLog::duration), MemberOf("status", &CSLevelLog::status),
                           MemberOf("where", &CSLevelLog::where));
  }
};

class CSResourceLog final : public CSMessageOf<CSResourceLog> {
 public:
  // LogManager::LogResource lowers the first three; currency keeps the caller's spelling.
  Text flowType, itemType, itemId, currency;
  int amount = 0;
  int level = 0;
  // This and valueAfter come from the caller; neither is computed from amount.
  int valueBefore = 0;
  int valueAfter = 0;
  // Written as a nested value through WriteValue, since AppendFieldText has no direct branch for
  // maps. std::map iterates by key, so the order of insertion is lost.
  std::map<std::string, std::string> detail;
  std::string GetEvent() const override { return CoreEvents::CS_RESOURCE_LOG; }
  std::string KindName() const override { return "CSResourceLog"; }

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(
        MemberOf("flowType", &CSResourceLog::flowType), MemberOf("itemType", &CSResourceLog::itemType),
        MemberOf("itemId", &CSResourceLog::itemId), MemberOf("currency", &CSResourceLog::currency),
        MemberOf("amount", &CSResourceLog::amount), MemberOf("level", &CSResourceLog::level),
        MemberOf("valueBefore", &CSResourceLog::valueBefore), MemberOf("valueAfter", &CSResourceLog::valueAfter),
        MemberOf("detail", &CSResourceLog::detail));
  }
};

class CSAdLog final : public CSMessageOf<CSAdLog> {
 public:
  // sessionId is the text of the Guid made for this ad by LogManager::LogAds. type keeps the
  // enumeration's own capitals, as in "RewardedVideo", unlike the lowered names in CSLevelLog.
  Text sessionId, type, adId, adSource, adName, adWhere;
  int level = 0;
  std::string GetEvent() const override { return CoreEvents::CS_AD_LOG; }
  std::string KindName() const override { return "CSAdLog"; }

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("sessionId", &CSAdLog::sessionId), MemberOf("type", &CSAdLog::type),
                           MemberOf("adId", &CSAdLog::adId), MemberOf("adSource", &CSAdLog::adSource),
                           MemberOf("adName", &CSAdLog::adName), MemberOf("adWhere", &CSAdLog::adWhere),
                           MemberOf("level", &CSAdLog::level));
  }
};

// Reports a later status of an ad already logged; it repeats the sessionId of the latest CSAdLog
// so that the two can be matched.
class CSUpdateAdLog final : public CSMessageOf<CSUpdateAdLog> {
 public:
  Text sessionId, status;
  std::string GetEvent() const override { return CoreEvents::CS_UPDATE_AD_LOG; }
  std::string KindName() const override { return "CSUpdateAdLog"; }

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("sessionId", &CSUpdateAdLog::sessionId),
                           MemberOf("status", &CSUpdateAdLog::status));
  }
};

class CSLoadGameLog final : public CSMessageOf<CSLoadGameLog> {
 public:
  // 64 bits wide to hold the long long that LogManager::LogTimeLoadGame passes on unchanged.
  std::int64_t timeLoadGame = 0;
  int level = 0;
  std::string GetEvent() const override { return CoreEvents::CS_LOAD_GAME_LOG; }
  std::string KindName() const override { return "CSLoadGameLog"; }

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("timeLoadGame", &CSLoadGameLog::timeLoadGame),
                           MemberOf("level", &CSLoadGameLog::level));
  }
};

class CSSessionModeLog final : public CSMessageOf<CSSessionModeLog> {
 public:
  Text mode;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  // Set on its own by the caller, not derived from endTime minus startTime.
  int duration = 0;
  int maxPassedLevel = 0;
  std::string GetEvent() const override { return CoreEvents::CS_SESSION_MODE_LOG; }
  std::string KindName() const override { return "CSSessionModeLog"; }

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(
        MemberOf("mode", &CSSessionModeLog::mode), MemberOf("startTime", &CSSessionModeLog::startTime),
        MemberOf("endTime", &CSSessionModeLog::endTime), MemberOf("duration", &CSSessionModeLog::duration),
        MemberOf("maxPassedLevel", &CSSessionModeLog::maxPassedLevel));
  }
};

class CSFCMReceivedLog final : public CSMessageOf<CSFCMReceivedLog> {
 public:
  Text messageId, buttonClicked;
  // Written as true or false, not 1 or 0: AppendFieldText tests for bool before the integer
  // branch, which would also accept it.
  bool gameRunning = false;
  // The event name is spelled out here, while the other kinds take theirs from CoreEvents.
  std::string GetEvent() const override { return "cs_fcm_received_log"; }
  std::string KindName() const override { return "CSFCMReceivedLog"; }

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("messageId", &CSFCMReceivedLog::messageId),
                           MemberOf("buttonClicked", &CSFCMReceivedLog::buttonClicked),
                           MemberOf("gameRunning", &CSFCMReceivedLog::gameRunning));
  }
};

class CSSubscribeTopicRsp final : public CSMessageOf<CSSubscribeTopicRsp> {
 public:
  Text topicName;
  bool subscribe = false;
  bool success = false;
  std::string GetEvent() const override { return CoreEvents::CS_SUBSCRIBE_TOPIC_RSP; }
  std::string KindName() const override { return "CSSubscribeTopicRsp"; }

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("topicName", &CSSubscribeTopicRsp::topicName),
                           MemberOf("subscribe", &CSSubscribeTopicRsp::subscribe),
                           MemberOf("success", &CSSubscribeTopicRsp::success));
  }
};

class CSForceClose final : public CSMessageOf<CSForceClose> {
 public:
  std::string GetEvent() const override { return CoreEvents::CS_FORCE_CLOSE; }
  std::string KindName() const override { return "CSForceClose"; }

  // An empty table makes both writers add nothing, so the message is just an object holding
  // clientTime.
  static constexpr auto Members() { return std::tuple<>(); }
};

class CSForceUpdateVersion final : public CSMessageOf<CSForceUpdateVersion> {
 public:
  std::string GetEvent() const override { return CoreEvents::CS_FORCE_UPDATE_VERSION; }
  std::string KindName() const override { return "CSForceUpdateVersion"; }

  // No fields of its own either; only the event and kind names set it apart from CSForceClose.
  static constexpr auto Members() { return std::tuple<>(); }
};

}  // namespace OSNet
