/*
 * Declares one class for each message a client sends, all built on CSMessage. A sender creates
 * one, sets its public members and hands it on; GetEvent supplies the event name, KindName the
 * class name as text, and WriteFields the body. CSInitSession differs in filling itself on
 * construction and in having its own form for the log. To add a field, declare the member and also
 * write it in WriteFields, since nothing links the two.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "telemetry/core_events.h"
#include "telemetry/cs_message.h"

// The client-to-server messages. Fields are public and in the order the server
// expects them; texts may be absent (sent as null).
namespace OSNet {

using Text = std::optional<std::string>;

class CSInitSession final : public CSMessage {
 public:
  // The same "no code yet" value that AccountManager uses; the constructor overwrites it with the
  // account's current code.
  int code = -1;
  Text gameId, deviceId, platform, appVersion, deviceName, deviceOS, fcmToken, deviceModel;
  int screenWidth = 0;
  int screenHeight = 0;
  int systemMemorySize = 0;

  // Every field filled from the account identity and the device facts.
  CSInitSession();
  std::string GetEvent() const override { return CoreEvents::CS_INIT_SESSION; }
  std::string KindName() const override { return "CSInitSession"; }
  // The push token is a credential: the log shows only its start.
  nlohmann::ordered_json ToLoggedJson() const override;

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

// Unset members are still written: a text left absent goes out as null, but a number left alone
// goes out as 0 and cannot be told from a real 0.
class CSLevelLog final : public CSMessage {
 public:
  int level = 0;
  Text difficulty;
  int duration = 0;
  Text status, where;
  std::string GetEvent() const override { return CoreEvents::CS_LEVEL_LOG; }
  std::string KindName() const override { return "CSLevelLog"; }

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

class CSResourceLog final : public CSMessage {
 public:
  Text flowType, itemType, itemId, currency;
  int amount = 0;
  int level = 0;
  // The balance before and after is set by the caller; nothing here checks that the two differ by
  // amount.
  int valueBefore = 0;
  int valueAfter = 0;
  std::map<std::string, std::string> detail;
  std::string GetEvent() const override { return CoreEvents::CS_RESOURCE_LOG; }
  std::string KindName() const override { return "CSResourceLog"; }

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

class CSAdLog final : public CSMessage {
 public:
  Text sessionId, type, adId, adSource, adName, adWhere;
  int level = 0;
  std::string GetEvent() const override { return CoreEvents::CS_AD_LOG; }
  std::string KindName() const override { return "CSAdLog"; }

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

// Carries just a session id and a status; the ad details held by CSAdLog are not repeated.
class CSUpdateAdLog final : public CSMessage {
 public:
  Text sessionId, status;
  std::string GetEvent() const override { return CoreEvents::CS_UPDATE_AD_LOG; }
  std::string KindName() const override { return "CSUpdateAdLog"; }

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

class CSLoadGameLog final : public CSMessage {
 public:
  std::int64_t timeLoadGame = 0;
  int level = 0;
  std::string GetEvent() const override { return CoreEvents::CS_LOAD_GAME_LOG; }
  std::string KindName() const override { return "CSLoadGameLog"; }

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

class CSSessionModeLog final : public CSMessage {
 public:
  Text mode;
  // The two times are 64-bit but duration is an int, so a difference of the times is narrowed when
  // stored there.
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  int duration = 0;
  int maxPassedLevel = 0;
  std::string GetEvent() const override { return CoreEvents::CS_SESSION_MODE_LOG; }
  std::string KindName() const override { return "CSSessionModeLog"; }

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

class CSFCMReceivedLog final : public CSMessage {
 public:
  Text messageId, buttonClicked;
  bool gameRunning = false;
  // This event name is spelled out here, while the other messages take theirs from CoreEvents, so
  // a search of those constants will not find it.
  std::string GetEvent() const override { return "cs_fcm_received_log"; }
  std::string KindName() const override { return "CSFCMReceivedLog"; }

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

class CSSubscribeTopicRsp final : public CSMessage {
 public:
  Text topicName;
  // Two separate flags: subscribe is one value and success another, and both start as false, so a
  // sender has to set each one that holds.
  bool subscribe = false;
  bool success = false;
  std::string GetEvent() const override { return CoreEvents::CS_SUBSCRIBE_TOPIC_RSP; }
  std::string KindName() const override { return "CSSubscribeTopicRsp"; }

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

class CSForceClose final : public CSMessage {
 public:
  std::string GetEvent() const override { return CoreEvents::CS_FORCE_CLOSE; }
  std::string KindName() const override { return "CSForceClose"; }

 protected:
  // Adds no members of its own, so the event name alone tells this message apart.
  void WriteFields(nlohmann::ordered_json&) const override {}
};

class CSForceUpdateVersion final : public CSMessage {
 public:
  std::string GetEvent() const override { return CoreEvents::CS_FORCE_UPDATE_VERSION; }
  std::string KindName() const override { return "CSForceUpdateVersion"; }

 protected:
  // Empty for the same reason as in CSForceClose: there is nothing to add beyond the event name.
  void WriteFields(nlohmann::ordered_json&) const override {}
};

}  // namespace OSNet
