#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/free_slots.h"
#include "engine/core/object.h"
#include "engine/sequence/sequence.h"

namespace engine {

class Component;
class GameClock;

// Owns every running timed sequence and resumes them from the runtime's frame
// loop: frame, time and condition waits once per frame after the per-frame
// hooks; physics waits after each physics step. Sequences belong to a
// component and are stopped with it. An Object so that handles hold a checked
// reference to it and go stale with the runtime.
class SequenceScheduler : public Object {
 public:
  explicit SequenceScheduler(const GameClock& clock) : clock_(clock) {}
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // Runs `sequence` at once up to its first wait. A sequence that ends without
  // waiting returns a handle that is already stale.
  SequenceHandle Start(const Component* owner, Sequence sequence);
  void StopAllOwnedBy(const Component* owner);
  std::size_t RunningCount() const { return slots_.size() - free_.size(); }

  void ResumeFrameWaiters();
  void ResumePhysicsWaiters();

  const GameClock& clock() const { return clock_; }

 private:
  friend class SequenceHandle;
  struct Slot {
    Sequence::Handle handle;
    const Component* owner = nullptr;
    std::uint32_t generation = 1;
    bool executing = false;
    bool stopRequested = false;
  };

  bool IsLive(std::uint32_t slot, std::uint32_t generation) const;
  void Stop(std::uint32_t slot);
  void Resume(std::uint32_t slot);
  void Release(std::uint32_t slot);
  bool Ready(const Sequence::promise_type& p, bool physicsPass) const;

  const GameClock& clock_;
  std::vector<Slot> slots_;
  FreeSlots free_;
};

}  // namespace engine
