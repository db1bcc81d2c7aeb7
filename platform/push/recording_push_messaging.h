#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/push/push_messaging.h"

namespace engine {
class Runtime;
}

namespace platform {

// The desktop's push service: every subscription request and its outcome is
// recorded as one JSON line in `push_topics.jsonl` in the data folder, and,
// when a push URL is configured, also posted there (off the main thread). A
// request succeeds when it was recorded and, with a URL, the endpoint answered
// 2xx. Permission is always granted; a desktop has no push token.
class RecordingPushMessaging final : public PushMessaging {
 public:
  RecordingPushMessaging(engine::Runtime& runtime, std::string dataFolder, std::string pushUrl);
  ~RecordingPushMessaging() override;

  void Subscribe(const std::string& topic, Done done) override;
  void Unsubscribe(const std::string& topic, Done done) override;
  void RequestPermission(Done done) override;

 private:
  struct Job {
    std::string operation;
    std::string topic;
    Done done;
  };
  void Enqueue(Job job);
  void Work();
  [[nodiscard]] PushTaskResult Carry(const Job& job);

  engine::Runtime& runtime_;
  std::string recordPath_;
  std::string pushUrl_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace platform
