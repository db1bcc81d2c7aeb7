#pragma once

#include <cstdint>

namespace platform {

// The frame count a render cache stamps its entries with when they are drawn,
// and the clean-up at the end of each frame that frees the entries not drawn
// for kKeepFrames frames: what blinks or hides for a moment comes back without
// being made again, and what changes every frame (a counter) does not pile up.
//
//   entry.lastUsed = stamps_.now();   // each time the entry is drawn
//   stamps_.EndFrame(entries_);       // once a frame
class FrameStamps {
 public:
  static constexpr std::uint64_t kKeepFrames = 120;

  std::uint64_t now() const { return frame_; }

  // Ends a frame. `entries` is a map whose values carry their `lastUsed` stamp.
  template <class Map>
  void EndFrame(Map& entries) {
    ++frame_;
    for (auto it = entries.begin(); it != entries.end();) {
      if (frame_ - it->second.lastUsed > kKeepFrames) {
        it = entries.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  std::uint64_t frame_ = 0;
};

}  // namespace platform
