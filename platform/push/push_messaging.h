#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/engine_system.h"

namespace engine {
class Runtime;
}

namespace platform {

// How an asynchronous push-service request ended.
struct PushTaskResult {
  enum class State { Completed, Faulted, Cancelled };
  struct Failure {
    bool serviceError = false;  // the service's own kind of failure, with a code
    int code = 0;
    std::string text;
  };
  State state = State::Completed;
  std::vector<Failure> failures;  // set when Faulted
};

// An incoming push message.
struct PushMessage {
  struct Notice {
    std::string title;
    std::string body;
  };
  std::string messageId;
  std::optional<Notice> notification;
  std::vector<std::pair<std::string, std::string>> data;
};

// The cloud push-messaging service: topic subscriptions, permission, token and
// incoming messages. Every answer arrives on the main thread.
//
//   PushMessaging::Of(runtime).Subscribe("all-fr", [](const PushTaskResult& r) {...});
class PushMessaging : public engine::EngineSystem {
 public:
  using Done = std::function<void(const PushTaskResult&)>;

  // The runtime's service; the recording service when none was installed.
  static PushMessaging& Of(engine::Runtime& runtime);

  virtual void Subscribe(const std::string& topic, Done done) = 0;
  virtual void Unsubscribe(const std::string& topic, Done done) = 0;
  virtual void RequestPermission(Done done) = 0;

  // Set by the game; called on the main thread.
  std::function<void(const std::string& token)> onTokenReceived;
  std::function<void(const PushMessage& message)> onMessageReceived;
};

}  // namespace platform
