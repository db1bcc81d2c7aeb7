/*
 * Carries out topic subscriptions one after another on a single worker thread. The public calls
 * only queue a job and wake the worker, which posts the request if a URL is set, appends a line to
 * the record file and sends the outcome to the runtime's dispatcher for the callback. mutex_
 * guards jobs_ and stopping_; the path and URL are fixed before the thread starts, so the worker
 * reads them without a lock.
 */
#include "platform/push/recording_push_messaging.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/json/outside_json.h"
#include "engine/runtime/runtime.h"
#include "platform/settings/deployment.h"

namespace platform {

PushMessaging& PushMessaging::Of(engine::Runtime& runtime) {
  if (PushMessaging* p = runtime.FindSystem<PushMessaging>()) return *p;
  return runtime.AddSystemAs<PushMessaging, RecordingPushMessaging>(runtime, runtime.device().dataFolder,
                                                                    Deployment::Of(runtime).settings.pushUrl);
}

RecordingPushMessaging::RecordingPushMessaging(engine::Runtime& runtime, std::string dataFolder, std::string pushUrl)
    : runtime_(runtime), recordPath_(std::move(dataFolder) + "/push_topics.jsonl"), pushUrl_(std::move(pushUrl)) {
  // Started in the body, once the members it uses are built.
  worker_ = std::thread([this] { Work(); });
}

// The flag is set under the lock so that the worker cannot miss it between testing its condition
// and going to sleep. The join waits for a job already under way, including its network timeouts.
RecordingPushMessaging::~RecordingPushMessaging() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void RecordingPushMessaging::Subscribe(const std::string& topic, Done done) {
  Enqueue({"subscribe", topic, std::move(done)});
}
void RecordingPushMessaging::Unsubscribe(const std::string& topic, Done done) {
  Enqueue({"unsubscribe", topic, std::move(done)});
}

// A default result is Completed, which stands for granted. This skips the job queue, so the answer
// can arrive before those of earlier subscriptions.
void RecordingPushMessaging::RequestPermission(Done done) {
  runtime_.dispatcher().Post([done = std::move(done)] {
    if (done) done(PushTaskResult{});
  });
}

void RecordingPushMessaging::Enqueue(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void RecordingPushMessaging::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      // The condition is tested before sleeping and after each wake-up, so a job queued earlier is
      // found and a spurious wake-up does no harm.
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Requests still waiting at shutdown are dropped: their callbacks would
      // reach a runtime that is being torn down.
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs with the mutex released, so a slow endpoint does not block callers of Subscribe. The
    // callback is moved out of the job only afterwards.
    PushTaskResult result = Carry(job);
    runtime_.dispatcher().Post([done = std::move(job.done), result = std::move(result)] {
      if (done) done(result);
    });
  }
}

PushTaskResult RecordingPushMessaging::Carry(const Job& job) {
  PushTaskResult result;
  // May run twice for one job: a failed post and a failed record each leave an entry.
  auto fail = [&](bool serviceError, int code, std::string text) {
    result.state = PushTaskResult::State::Faulted;
    result.failures.push_back({serviceError, code, std::move(text)});
  };

  if (!pushUrl_.empty()) {
    // Split "scheme://host:port/path" into the client's base and the path.
    const auto schemeEnd = pushUrl_.find("://");
    const auto pathStart = pushUrl_.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
    const std::string base = pathStart == std::string::npos ? pushUrl_ : pushUrl_.substr(0, pathStart);
    const std::string path = pathStart == std::string::npos ? "/" : pushUrl_.substr(pathStart);
    httplib::Client client(base);
    client.set_connection_timeout(std::chrono::seconds(3));
    client.set_read_timeout(std::chrono::seconds(3));
    const nlohmann::json body = {{"operation", job.operation}, {"topic", job.topic}};
    const auto response = client.Post(path, engine::json::Dump(body), "application/json");
    // No answer at all is reported with code 0; an answer outside 2xx, such as 404, counts as the
    // service's own error and keeps its status.
    if (!response) {
      fail(false, 0, "push endpoint unreachable: " + httplib::to_string(response.error()));
    } else if (response->status < 200 || response->status >= 300) {
      fail(true, response->status, "push endpoint answered " + std::to_string(response->status));
    }
  }

  // Written after a failed post too, with success false.
  const nlohmann::json line = {{"time", std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count()},
                               {"operation", job.operation},
                               {"topic", job.topic},
                               {"success", result.state == PushTaskResult::State::Completed}};
  std::ofstream out(recordPath_, std::ios::app);
  out << engine::json::Dump(line) << '\n';
  out.flush();
  // Checked after the flush because buffered output may fail only then; a file that could not be
  // opened is caught here as well.
  if (!out) fail(false, 0, "cannot record to " + recordPath_);
  return result;
}

}  // namespace platform
