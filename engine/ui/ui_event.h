#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of one UI event (a click, a value change), called in the order
// they were added.
//
//   button.onClick.AddListener([this] { OnPlayButtonClicked(); });
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  // Calls every listener present when the call begins. Listeners may add or
  // remove listeners meanwhile (a handler that rewires its own button); the
  // change applies from the next Invoke.
  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
