/*
 * Collects jobs under a mutex and runs them in batches on the draining thread.
 */
#include "engine/core/dispatcher.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

void Dispatcher::Post(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(job));
}

void Dispatcher::Drain() {
  {
    std::lock_guard lock(mutex_);
    // Only the swap holds the lock, so a running job can Post without deadlocking.
    running_.swap(pending_);
  }
  for (auto& job : running_) {
    try {
      job();
    } catch (const std::exception& e) {
      log::Error(Str("main-thread job failed: ", e.what()));
    }
  }
  running_.clear();
}

bool Dispatcher::Empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace engine
