/*
 * Applies each decoded server message to the rest of the telemetry code. The session code, the log
 * switches and the remote configuration go straight into their shared holders, while a topic
 * request is answered later, from the callback of the notification call.
 */
#include "telemetry/server_messages.h"

#include "engine/core/log.h"
#include "publisher_sdk/notification/notification.h"
#include "telemetry/account_manager.h"
#include "telemetry/client_messages.h"
#include "telemetry/log_config.h"
#include "telemetry/net_manager.h"

namespace OSNet {

void SCInitSession::OnData() {
  // The code is set first, so that whatever StartSession sends finds it in place.
  AccountManager::Instance().SetCode(code);
  NetManager::Instance().StartSession();
}

void SCClientConfig::OnData() {
  LogConfig& c = LogConfig::Current();
  c.LogAds = logAd;
  c.LogLevel = logLevel;
  c.LogResource = logResource;
  c.LogTimeLoadGame = logTimeLoadGame;
  c.LogSessionMode = logSessionMode;
  c.UpdateAccount = updateAccount;
}

void SCRemoteConfig::OnData() {
  std::string error;
  if (!DictionaryUtils::Decode(remoteConfigData, mapKeyValue, error)) {
    engine::log::Warning(engine::Str("SCRemoteConfig: mapKeyValue does not fit the configuration (", error, ")"));
  }
  // Stored whether or not the map decoded; a misfit only costs the warning above.
  RemoteConfigManager::SetConfig(remoteConfigData);
}

void SCSubscribeTopic::OnData() {
  const bool subscribing = subscribe;
  const std::string topic = topicName;
  // Captures copies instead of this, so the answer does not depend on the message outliving the
  // asynchronous call.
  auto reply = [subscribing, topic](bool success, const std::optional<std::string>& result) {
    if (!success) {
      engine::log::Error(engine::Str(subscribing ? "Subscribe Error: " : "Unsubscribe Error: ", result.value_or("")));
    }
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

}  // namespace OSNet
