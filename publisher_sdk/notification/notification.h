#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/push/push_messaging.h"

namespace TSDK {

// The publisher SDK's front to push messaging: broadcast topics named after the
// device language ("all-" + code) and the whole-hour UTC offset ("all-" + code
// + hours, e.g. all-vi7, all-en-5), remembered in the preference store so that
// a change of language or zone moves the device to the new topics. Its state
// belongs to the run.
class Notification {
 public:
  // (success, message): message is absent on success.
  using FinishCallback = std::function<void(bool success, const std::optional<std::string>& message)>;

  static constexpr const char* kSubscribedLanguageKey = "Notification.LanguageCode";
  static constexpr const char* kSubscribedHoursKey = "Notification.TimeZoneHours";

  // Subscribes to the language and zone topics, moving from stored ones that
  // differ. `language` "Unknown" means the device's own; an absent offset
  // (minutes from UTC) means the device's zone. Only the first call of a run
  // does anything.
  static void Initialize(const std::string& language = "Unknown", std::optional<int> utcOffsetMinutes = {});
  static void SubscribeAsync(const std::string& topic, FinishCallback onFinish = {});
  static void UnsubscribeAsync(const std::string& topic, FinishCallback onFinish = {});
  // Stores the current code and hours as subscribed and subscribes to both topics.
  static void SubscribeNew();
  // The callback of the two unsubscriptions of a topic move.
  static void CheckUnsubscribeOk(bool complete, const std::optional<std::string>& error);
  static void OnTokenReceivedHandler(const std::string& token);
  static void OnMessageReceivedHandler(const platform::PushMessage& message);
  // The completion rule shared by every request.
  static std::pair<bool, std::optional<std::string>> ActiveFinishEvent(const platform::PushTaskResult& task,
                                                                       const std::string& operation);

  // --- state
  static bool IsInitialized();
  static float InitTime();
  static bool IsDebug();
  static void SetIsDebug(bool debug);
  static std::optional<std::string> Token();
  static std::optional<std::string> LanguageCode();
  static int TimeZoneHours();
  static int unsubscribeOkCount();
  static std::function<void(const std::string&)>& OnTokenReceived();
  static std::function<void(const platform::PushMessage&)>& OnMessageReceived();
  static const std::map<std::string, std::string>& SupportedLanguages();
  // The language's code, or "en" for a language not in the table.
  static std::string CodeOf(const std::string& language);

  // --- stored
  static std::string SubscribedLanguageCode();
  static void SetSubscribedLanguageCode(const std::string& code);
  static int SubscribedTimeZoneHours();
  static void SetSubscribedTimeZoneHours(int hours);
};

}  // namespace TSDK
