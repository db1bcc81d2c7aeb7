#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// One background thread that runs blocking jobs (HTTP requests) in the order
// they were handed over, so the main thread never waits on the network. The
// thread starts with the first job. Destruction waits for the running job and
// drops the ones not started: their answers would have nobody to go to.
class RequestWorker {
 public:
  RequestWorker() = default;
  ~RequestWorker();
  RequestWorker(const RequestWorker&) = delete;
  RequestWorker& operator=(const RequestWorker&) = delete;

  // Main thread.
  void Run(std::function<void()> job);

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
