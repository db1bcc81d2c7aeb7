#include "publisher_sdk/notification/notification.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/runtime/run_scoped.h"
#include "publisher_sdk/credentials.h"

namespace TSDK {

namespace {

// Everything here starts afresh with a new run, including the isInitialized guard and the
// callbacks, so callbacks have to be set again. The subscribed code and hours are not kept here:
// they live in the preferences, which is how a later run can tell that the language or zone has
// changed.
struct State {
  bool isInitialized = false;
  float initTime = 0.0f;
  bool isDebug = true;
  std::optional<std::string> token;
  std::optional<std::string> languageCode;
  int timeZoneHours = 0;
  int unsubscribeOkCount = 0;
  std::function<void(const std::string&)> onTokenReceived;
  std::function<void(const platform::PushMessage&)> onMessageReceived;
};

// The one place the static facade reaches the run.
engine::Runtime& Rt() { return engine::Runtime::Get(); }
State& S() { return engine::RunScoped<State>(Rt()); }

// isDebug gates the error lines of DebugError as well, so with it off a failed request leaves no
// trace in this log and shows only through its callback. Callers build the text before the flag is
// tested.
void Debug(const std::string& line) {
  if (S().isDebug) engine::log::Info(line);
}
void DebugError(const std::string& line) {
  if (S().isDebug) engine::log::Error(line);
}

}  // namespace

const std::map<std::string, std::string>& Notification::SupportedLanguages() {
  static const std::map<std::string, std::string> table = {
      {"English", "en"},    {"Russian", "ru"}, {"Korean", "ko"},     {"Japanese", "ja"},   {"Chinese", "zh"},
      {"Spanish", "es"},    {"Thai", "th"},    {"German", "de"},     {"Portuguese", "pt"}, {"Italian", "it"},
      {"Indonesian", "id"}, {"Turkish", "tr"}, {"Vietnamese", "vi"}, {"French", "fr"}};
  return table;
}

// The lookup is exact and case-sensitive: "French" gives "fr", but "french" falls back to "en".
// Comparing the results of two SupportedLanguages() calls is valid because both return the same
// static table.
std::string Notification::CodeOf(const std::string& language) {
  auto it = SupportedLanguages().find(language);
  return it == SupportedLanguages().end() ? "en" : it->second;
}

void Notification::Initialize(const std::string& language, std::optional<int> utcOffsetMinutes) {
  State& s = S();
  if (s.isInitialized) return;
  const engine::DeviceFacts& device = Rt().device();
  // "The device's own" is the language the player reads.
  s.languageCode = CodeOf(language == "Unknown" ? Rt().localization().current().englishName() : language);
  // Whole hours toward zero: +5:30 gives 5, -9:30 gives -9.
  s.timeZoneHours = utcOffsetMinutes.value_or(device.utcOffsetMinutes) / 60;
  Debug(engine::Str("Initialize Notification: languageCode = ", *s.languageCode, ", timeZoneHours = ", s.timeZoneHours,
                    ", SubscribedLanguageCode = ", SubscribedLanguageCode(),
                    ", SubscribedTimeZoneHours = ", SubscribedTimeZoneHours()));

  platform::PushMessaging& push = platform::PushMessaging::Of(Rt());
  push.onMessageReceived = [](const platform::PushMessage& m) { OnMessageReceivedHandler(m); };
  push.onTokenReceived = [](const std::string& token) { OnTokenReceivedHandler(token); };
  push.RequestPermission([](const platform::PushTaskResult& task) {
    const auto [ok, message] = ActiveFinishEvent(task, "RequestPermissionAsync");
    if (ok) {
      Debug("Request IOS permission is completed");
    } else {
      DebugError(message.value_or(""));
    }
  });

  const std::string subscribed = SubscribedLanguageCode();
  if (subscribed.empty() || (subscribed == *s.languageCode && SubscribedTimeZoneHours() == s.timeZoneHours)) {
    SubscribeNew();
  } else {
    UnsubscribeAsync("all-" + subscribed, CheckUnsubscribeOk);
    UnsubscribeAsync("all-" + subscribed + std::to_string(SubscribedTimeZoneHours()), CheckUnsubscribeOk);
  }
  s.isInitialized = true;
  s.initTime = static_cast<float>(Rt().clock().unscaledTime());
}

// The pair is stored before the requests go out, so the preferences record what was asked for, not
// what succeeded. Called before Initialize, it uses "en" and 0, giving all-en and all-en0.
void Notification::SubscribeNew() {
  State& s = S();
  const std::string code = s.languageCode.value_or("en");
  SetSubscribedLanguageCode(code);
  SetSubscribedTimeZoneHours(s.timeZoneHours);
  SubscribeAsync("all-" + code);
  SubscribeAsync("all-" + code + std::to_string(s.timeZoneHours));
}

// The first success raises the count to 1 and returns; the second reaches 2, resets it and
// subscribes. A failed or cancelled request does not count, so the stored pair stays old and a
// later run that still differs from it tries the move again.
void Notification::CheckUnsubscribeOk(bool complete, const std::optional<std::string>&) {
  if (!complete) return;
  State& s = S();
  if (++s.unsubscribeOkCount < 2) return;
  s.unsubscribeOkCount = 0;
  Debug("Unsubscribe Ok");
  SubscribeNew();
}

namespace {

// The completion owns copies of the topic and texts and takes over onFinish, because it may run
// after this function has returned. onFinish is told of failures too, and is tested first because
// calling an empty std::function throws.
void Request(bool subscribe, const std::string& topic, Notification::FinishCallback onFinish) {
  const std::string verb = subscribe ? "Subscribe " : "Unsubscribe ";
  const std::string operation = subscribe ? "SubscribeAsync" : "UnsubscribeAsync";
  auto done = [topic, verb, operation, onFinish = std::move(onFinish)](const platform::PushTaskResult& task) {
    const auto [ok, message] = Notification::ActiveFinishEvent(task, operation);
    if (ok) {
      Debug(verb + topic + " is completed");
    } else {
      DebugError(message.value_or(""));
    }
    if (onFinish) onFinish(ok, message);
  };
  platform::PushMessaging& push = platform::PushMessaging::Of(Rt());
  if (subscribe) {
    push.Subscribe(topic, std::move(done));
  } else {
    push.Unsubscribe(topic, std::move(done));
  }
}

}  // namespace

void Notification::SubscribeAsync(const std::string& topic, FinishCallback onFinish) {
  Request(true, topic, std::move(onFinish));
}

void Notification::UnsubscribeAsync(const std::string& topic, FinishCallback onFinish) {
  Request(false, topic, std::move(onFinish));
}

// Any state other than Cancelled or Faulted counts as success. A fault joins the texts of its
// failures in order, and only service errors carry their code in front.
std::pair<bool, std::optional<std::string>> Notification::ActiveFinishEvent(const platform::PushTaskResult& task,
                                                                            const std::string& operation) {
  using State = platform::PushTaskResult::State;
  if (task.state == State::Cancelled) return {false, operation + " canceled"};
  if (task.state == State::Faulted) {
    std::string message = operation + " encounted an error";
    for (const auto& f : task.failures) {
      if (f.serviceError) message += engine::Str("Error.", f.code, ": ");
      message += f.text;
    }
    return {false, message};
  }
  return {true, std::nullopt};
}

void Notification::OnTokenReceivedHandler(const std::string& token) {
  // The token is a credential: the log shows only its start.
  Debug("TokenReceived = " + MaskCredential(token));
  // The token is stored before the callback runs, so a callback that reads Token() sees the new
  // one.
  State& s = S();
  s.token = token;
  if (s.onTokenReceived) s.onTokenReceived(token);
}

// The debug flag affects only the log line; the callback gets the message either way. A message
// may lack a notification part, so that is tested before its title and body are read.
void Notification::OnMessageReceivedHandler(const platform::PushMessage& message) {
  State& s = S();
  if (s.isDebug) {
    std::string line = "New message: id=" + message.messageId + ", ";
    if (message.notification) {
      line += "title=" + message.notification->title + ", body=" + message.notification->body + "\n";
    }
    if (!message.data.empty()) {
      line += "data: ";
      for (const auto& [key, value] : message.data) line += key + "=" + value + ", ";
    }
    engine::log::Info(line);
  }
  if (s.onMessageReceived) s.onMessageReceived(message);
}

bool Notification::IsInitialized() { return S().isInitialized; }
float Notification::InitTime() { return S().initTime; }
bool Notification::IsDebug() { return S().isDebug; }
void Notification::SetIsDebug(bool debug) { S().isDebug = debug; }
std::optional<std::string> Notification::Token() { return S().token; }
std::optional<std::string> Notification::LanguageCode() { return S().languageCode; }
int Notification::TimeZoneHours() { return S().timeZoneHours; }
int Notification::unsubscribeOkCount() { return S().unsubscribeOkCount; }
// Returns the stored callback itself, so callers assign to it. One assigned after a token has
// arrived is not called for that token, which can still be read through Token().
std::function<void(const std::string&)>& Notification::OnTokenReceived() { return S().onTokenReceived; }
std::function<void(const platform::PushMessage&)>& Notification::OnMessageReceived() { return S().onMessageReceived; }

std::string Notification::SubscribedLanguageCode() { return Rt().prefs().GetString(kSubscribedLanguageKey, ""); }
void Notification::SetSubscribedLanguageCode(const std::string& code) {
  Rt().prefs().SetString(kSubscribedLanguageKey, code);
}
int Notification::SubscribedTimeZoneHours() { return Rt().prefs().GetInt(kSubscribedHoursKey, INT_MIN); }
void Notification::SetSubscribedTimeZoneHours(int hours) { Rt().prefs().SetInt(kSubscribedHoursKey, hours); }

}  // namespace TSDK
