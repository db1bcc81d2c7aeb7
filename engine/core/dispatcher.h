#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from other threads to the main thread. Adapters that block (network,
// HTTP) Post their results; the runtime Drains the queue at the start of every
// frame, so all game code keeps running on the main thread without locks.
class Dispatcher {
 public:
  // Safe from any thread. Jobs run in the order they were posted.
  void Post(std::function<void()> job);
  // Main thread: runs every job posted before the call. Jobs posted while
  // draining wait for the next drain.
  void Drain();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> running_;
};

}  // namespace engine
