/*
 * Declares the server message kinds, each tying an event name to the fields it decodes and to an
 * OnData that acts on them. An instance is made with its defaults, filled from the event's JSON
 * through the member table, and then handled, so a default is what OnData sees for a member the
 * server left out. Kinds with fields of their own derive from SCMessageOf, which passes their own
 * table to the decoder; the rest derive from SCMessage and use the common table.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "telemetry/core_events.h"
#include "telemetry/remote_config_data.h"
#include "telemetry/sc_message.h"

// The server-to-client messages and what each does on arrival.
namespace OSNet {

// The server accepted the init-session message: store the code, start the
// session (which pushes the offline queue).
class SCInitSession final : public SCMessageOf<SCInitSession> {
 public:
  // Stays 0 when the server leaves it out or sends null, and OnData then passes that 0 on.
  int code = 0;
  // The registry calls this on a default-constructed message to get its key, so the name must not
  // depend on decoded fields.
  std::string GetEvent() const override { return CoreEvents::SC_INIT_SESSION; }
  std::string KindName() const override { return "SCInitSession"; }
  void OnData() override;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    // The common entries point into SCMessage, which works on a derived kind too, so the two
    // tables can be joined. The order is also that of the logged JSON: code, status, message,
    // timeServer, localTimeString.
    return std::tuple_cat(std::make_tuple(MemberOf("code", &SCInitSession::code)), SCMessage::Members());
  }
};

// The server's log switches, copied into LogConfig.
class SCClientConfig final : public SCMessageOf<SCClientConfig> {
 public:
  // OnData copies all six, so a switch missing from a message is turned on, even if an earlier
  // message turned it off: {"logAd": false} leaves ad logging off and sets the other five to true.
  bool logAd = true, logLevel = true, logResource = true, logTimeLoadGame = true, logSessionMode = true,
       updateAccount = true;
  std::string GetEvent() const override { return CoreEvents::SC_CLIENT_CONFIG; }
  std::string KindName() const override { return "SCClientConfig"; }
  void OnData() override;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::tuple_cat(
        std::make_tuple(MemberOf("logAd", &SCClientConfig::logAd), MemberOf("logLevel", &SCClientConfig::logLevel),
                        MemberOf("logResource", &SCClientConfig::logResource),
                        MemberOf("logTimeLoadGame", &SCClientConfig::logTimeLoadGame),
                        MemberOf("logSessionMode", &SCClientConfig::logSessionMode),
                        MemberOf("updateAccount", &SCClientConfig::updateAccount)),
        SCMessage::Members());
  }
};

// Configuration values for RemoteConfigManager. A message without
// `remoteConfigData` decodes the map into a default record.
class SCRemoteConfig final : public SCMessageOf<SCRemoteConfig> {
 public:
  // Filled while the message is decoded; OnData then decodes mapKeyValue into this same record and
  // stores the result.
  RemoteConfigData remoteConfigData;
  // Starts as an empty object, because a default JSON value would be null. A missing or null
  // member keeps it; an array or a number makes the whole message fail to decode.
  nlohmann::json mapKeyValue = nlohmann::json::object();
  // A literal, while the other kinds here take their names from CoreEvents.
  std::string GetEvent() const override { return "sc_remote_config"; }
  std::string KindName() const override { return "SCRemoteConfig"; }
  void OnData() override;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::tuple_cat(std::make_tuple(MemberOf("remoteConfigData", &SCRemoteConfig::remoteConfigData),
                                          MemberOf("mapKeyValue", &SCRemoteConfig::mapKeyValue)),
                          SCMessage::Members());
  }
};

// Subscribe to or leave a push topic; the outcome goes back as
// "cs_subscribe_topic_rsp".
class SCSubscribeTopic final : public SCMessageOf<SCSubscribeTopic> {
 public:
  // False means leave the topic, so a message without this member is handled as an unsubscribe.
  bool subscribe = false;
  std::string topicName;
  std::string GetEvent() const override { return CoreEvents::SC_SUBSCRIBE_TOPIC; }
  std::string KindName() const override { return "SCSubscribeTopic"; }
  void OnData() override;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::tuple_cat(std::make_tuple(MemberOf("subscribe", &SCSubscribeTopic::subscribe),
                                          MemberOf("topicName", &SCSubscribeTopic::topicName)),
                          SCMessage::Members());
  }
};

// Nothing is done on arrival, but sessionId needs a table of its own to be decoded and to appear
// in ToJson.
class SCAdLog final : public SCMessageOf<SCAdLog> {
 public:
  std::string sessionId;
  std::string GetEvent() const override { return CoreEvents::SC_AD_LOG; }
  std::string KindName() const override { return "SCAdLog"; }
  void OnData() override {}

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::tuple_cat(std::make_tuple(MemberOf("sessionId", &SCAdLog::sessionId)), SCMessage::Members());
  }
};

// Replies that need no handling; they are still decoded and logged.
class SCUpdateAdLog final : public SCMessage {
 public:
  std::string GetEvent() const override { return CoreEvents::SC_UPDATE_AD_LOG; }
  std::string KindName() const override { return "SCUpdateAdLog"; }
  void OnData() override {}
};

// With no fields to add, the kind derives from SCMessage directly and inherits its DecodeFields
// and WriteFields.
class SCLoadGameLog final : public SCMessage {
 public:
  std::string GetEvent() const override { return CoreEvents::SC_LOAD_GAME_LOG; }
  std::string KindName() const override { return "SCLoadGameLog"; }
  void OnData() override {}
};

class SCSessionModeLog final : public SCMessage {
 public:
  std::string GetEvent() const override { return CoreEvents::SC_SESSION_MODE_LOG; }
  std::string KindName() const override { return "SCSessionModeLog"; }
  void OnData() override {}
};

class SCForceClose final : public SCMessage {
 public:
  std::string GetEvent() const override { return CoreEvents::SC_FORCE_CLOSE; }
  std::string KindName() const override { return "SCForceClose"; }
  void OnData() override {}
};

class SCForceUpdateVersion final : public SCMessage {
 public:
  std::string GetEvent() const override { return CoreEvents::SC_FORCE_UPDATE_VERSION; }
  std::string KindName() const override { return "SCForceUpdateVersion"; }
  void OnData() override {}
};

}  // namespace OSNet
