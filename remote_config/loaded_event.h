#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Called when a remote-configuration load cycle ends.
using LoadedHandler = std::function<void()>;

// A multicast event of LoadedHandler: every added handler is called on each
// Raise, in the order they were added.
//
//   auto id = config.onLoaded.Add([] { ... });
//   config.onLoaded.Remove(id);
class LoadedEvent {
 public:
  using HandlerId = std::uint64_t;

  HandlerId Add(LoadedHandler handler);
  // False when no handler has this id (already removed).
  bool Remove(HandlerId id);
  // A handler may add or remove handlers while it runs: one added is first
  // called on the next Raise, one removed is not called again, even in this
  // Raise. A handler that throws is logged as an error and the rest still run.
  void Raise();
  std::size_t count() const { return handlers_.size(); }

 private:
  std::vector<std::pair<HandlerId, LoadedHandler>> handlers_;
  HandlerId nextId_ = 1;
};
