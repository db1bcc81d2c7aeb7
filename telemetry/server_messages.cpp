/*
 * Decodes the members particular to each server message and carries out its effect.
 * SCMessage::Decode calls ReadField once per non-null member, and OnData then works on the filled
 * fields, passing them to shared objects such as AccountManager, LogConfig and RemoteConfigManager
 * or to the notification service. Each ReadField and WriteFields here ends in the SCMessage
 * version, which handles the common members.
 */
#include "telemetry/server_messages.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "publisher_sdk/notification/notification.h"
#include "telemetry/account_manager.h"
#include "telemetry/client_messages.h"
#include "telemetry/log_config.h"
#include "telemetry/net_manager.h"

namespace OSNet {

void SCInitSession::OnData() {
  // The code goes in first, so it is already set when StartSession runs.
  AccountManager::Instance().SetCode(code);
  NetManager::Instance().StartSession();
}

bool SCInitSession::ReadField(const std::string& name, const nlohmann::json& v) {
  if (name == "code") return v.get_to(code), true;
  return SCMessage::ReadField(name, v);
}

void SCInitSession::WriteFields(nlohmann::ordered_json& out) const {
  out["code"] = code;
  SCMessage::WriteFields(out);
}

// Overwrites all six switches, not just those the server sent. The fields start as true, so a
// message holding only "logAd": false turns ad logging off and the other five on.
void SCClientConfig::OnData() {
  LogConfig& c = LogConfig::Current();
  c.LogAds = logAd;
  c.LogLevel = logLevel;
  c.LogResource = logResource;
  c.LogTimeLoadGame = logTimeLoadGame;
  c.LogSessionMode = logSessionMode;
  c.UpdateAccount = updateAccount;
}

bool SCClientConfig::ReadField(const std::string& name, const nlohmann::json& v) {
  if (name == "logad") return v.get_to(logAd), true;
  if (name == "loglevel") return v.get_to(logLevel), true;
  if (name == "logresource") return v.get_to(logResource), true;
  if (name == "logtimeloadgame") return v.get_to(logTimeLoadGame), true;
  if (name == "logsessionmode") return v.get_to(logSessionMode), true;
  if (name == "updateaccount") return v.get_to(updateAccount), true;
  return SCMessage::ReadField(name, v);
}

void SCClientConfig::WriteFields(nlohmann::ordered_json& out) const {
  out["logAd"] = logAd;
  out["logLevel"] = logLevel;
  out["logResource"] = logResource;
  out["logTimeLoadGame"] = logTimeLoadGame;
  out["logSessionMode"] = logSessionMode;
  out["updateAccount"] = updateAccount;
  SCMessage::WriteFields(out);
}

void SCRemoteConfig::OnData() {
  std::string error;
  // The map is decoded into the record that came with the message, after all members have been
  // read, so the order of the two members in the JSON does not matter.
  if (!DictionaryUtils::Decode(remoteConfigData, mapKeyValue, error)) {
    engine::log::Warning(engine::Str("SCRemoteConfig: mapKeyValue does not fit the configuration (", error, ")"));
  }
  RemoteConfigManager::SetConfig(remoteConfigData);
}

bool SCRemoteConfig::ReadField(const std::string& name, const nlohmann::json& v) {
  if (name == "remoteconfigdata") {
    std::string error;
    // Decoding goes into a local record, so a value that fails leaves the field as it was. The
    // exception is caught in SCMessage::Decode, which puts the member's name before the text.
    RemoteConfigData decoded;
    if (!DictionaryUtils::Decode(decoded, v, error)) throw std::invalid_argument(error);
    remoteConfigData = decoded;
    return true;
  }
  if (name == "mapkeyvalue") {
    if (!v.is_object()) throw std::invalid_argument("not an object");
    mapKeyValue = v;
    return true;
  }
  return SCMessage::ReadField(name, v);
}

void SCRemoteConfig::WriteFields(nlohmann::ordered_json& out) const {
  out["remoteConfigData"] = DictionaryUtils::encode(remoteConfigData);
  out["mapKeyValue"] = mapKeyValue;
  SCMessage::WriteFields(out);
}

void SCSubscribeTopic::OnData() {
  // The reply is handed to an asynchronous call and may run after this message is gone, so it
  // captures copies rather than `this`.
  const bool subscribing = subscribe;
  const std::string topic = topicName;
  auto reply = [subscribing, topic](bool success, const std::optional<std::string>& result) {
    if (!success) {
      engine::log::Error(engine::Str(subscribing ? "Subscribe Error: " : "Unsubscribe Error: ", result.value_or("")));
    }
    // The server gets an answer on failure too, with success false.
    CSSubscribeTopicRsp rsp;
    rsp.topicName = topic;
    rsp.subscribe = subscribing;
    rsp.success = success;
    rsp.Send(false);
  };
  if (subscribing) {
    TSDK::Notification::SubscribeAsync(topic, reply);
  } else {
    TSDK::Notification::UnsubscribeAsync(topic, reply);
  }
}

bool SCSubscribeTopic::ReadField(const std::string& name, const nlohmann::json& v) {
  if (name == "subscribe") return v.get_to(subscribe), true;
  if (name == "topicname") return v.get_to(topicName), true;
  return SCMessage::ReadField(name, v);
}

void SCSubscribeTopic::WriteFields(nlohmann::ordered_json& out) const {
  out["subscribe"] = subscribe;
  out["topicName"] = topicName;
  SCMessage::WriteFields(out);
}

bool SCAdLog::ReadField(const std::string& name, const nlohmann::json& v) {
  if (name == "sessionid") return v.get_to(sessionId), true;
  return SCMessage::ReadField(name, v);
}

// The kind's own members come before the common ones in the output, since ordered_json keeps
// insertion order.
void SCAdLog::WriteFields(nlohmann::ordered_json& out) const {
  out["sessionId"] = sessionId;
  SCMessage::WriteFields(out);
}

}  // namespace OSNet
