/*
 * Keeps handlers as id and function pairs in the order they were added. Raise and Remove find a
 * handler by its id, not its position, so the list may change between calls.
 */
#include "remote_config/loaded_event.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

LoadedEvent::HandlerId LoadedEvent::Add(LoadedHandler handler) {
  const HandlerId id = nextId_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

bool LoadedEvent::Remove(HandlerId id) {
  auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
  if (it == handlers_.end()) return false;
  handlers_.erase(it);
  return true;
}

void LoadedEvent::Raise() {
  // A snapshot of the ids: a handler that adds or removes would invalidate iterators into
  // handlers_.
  std::vector<HandlerId> ids;
  ids.reserve(handlers_.size());
  for (const auto& h : handlers_) ids.push_back(h.first);
  for (HandlerId id : ids) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
    // Skips handlers removed earlier in this Raise, and empty functions.
    if (it == handlers_.end() || !it->second) continue;
    // A copy: the handler may remove itself, which would destroy the original
    // while it runs.
    LoadedHandler handler = it->second;
    try {
      handler();
    } catch (const std::exception& e) {
      engine::log::Error(engine::Str("onLoaded handler failed: ", e.what()));
    }
  }
}
