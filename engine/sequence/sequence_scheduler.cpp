#include "engine/sequence/sequence_scheduler.h"

#include "engine/runtime/game_clock.h"

namespace engine {

namespace {
// Game and unscaled times are sums of frame times; this slack keeps a wait of
// exactly N frames' worth of seconds from slipping one frame on rounding.
constexpr double kTimeSlack = 1e-7;
}  // namespace

SequenceScheduler::~SequenceScheduler() {
  for (auto& slot : slots_) {
    if (slot.handle) slot.handle.destroy();
  }
}

SequenceHandle SequenceScheduler::Start(const Component* owner, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return {};
  const std::uint32_t index = free_.Take(slots_.size(), [this] { slots_.emplace_back(); });
  Slot& slot = slots_[index];
  slot.handle = h;
  slot.owner = owner;
  slot.stopRequested = false;
  h.promise().scheduler = this;
  const SequenceHandle handle(this, index, slot.generation);
  Resume(index);
  return handle;
}

bool SequenceScheduler::IsLive(std::uint32_t slot, std::uint32_t generation) const {
  return slot < slots_.size() && slots_[slot].generation == generation && slots_[slot].handle &&
         !slots_[slot].stopRequested;
}

void SequenceScheduler::Stop(std::uint32_t index) {
  Slot& slot = slots_[index];
  if (!slot.handle) return;
  if (slot.executing) {
    // It is running right now (it stopped itself, or something it called did):
    // its frame is destroyed once it next suspends.
    slot.stopRequested = true;
    return;
  }
  Release(index);
}

void SequenceScheduler::StopAllOwnedBy(const Component* owner) {
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].handle && slots_[i].owner == owner) Stop(i);
  }
}

void SequenceScheduler::Release(std::uint32_t index) {
  Slot& slot = slots_[index];
  Sequence::Handle h = slot.handle;
  slot.handle = {};
  slot.owner = nullptr;
  slot.stopRequested = false;
  ++slot.generation;
  free_.Release(index);
  // Destroying the frame runs its locals' destructors, which may stop or start
  // other sequences; the slot is already free by then.
  h.destroy();
}

void SequenceScheduler::Resume(std::uint32_t index) {
  slots_[index].executing = true;
  Sequence::Handle h = slots_[index].handle;
  h.promise().wait = SequenceWait::None;
  h.resume();
  // Re-read the slot: the vector may have grown while the sequence ran.
  Slot& slot = slots_[index];
  slot.executing = false;
  if (h.done() || slot.stopRequested) Release(index);
}

bool SequenceScheduler::Ready(const Sequence::promise_type& p, bool physicsPass) const {
  switch (p.wait) {
    case SequenceWait::NextPhysicsStep: return physicsPass && clock_.physicsStepCount() > p.stamp;
    case SequenceWait::NextFrame: return !physicsPass && clock_.frameCount() > p.stamp;
    case SequenceWait::GameSeconds:
      return !physicsPass && clock_.frameCount() > p.stamp && clock_.time() + kTimeSlack >= p.until;
    case SequenceWait::UnscaledSeconds:
      return !physicsPass && clock_.frameCount() > p.stamp && clock_.unscaledTime() + kTimeSlack >= p.until;
    case SequenceWait::Condition: return !physicsPass && clock_.frameCount() > p.stamp && p.condition(p.conditionState);
    case SequenceWait::None: return false;
  }
  return false;
}

void SequenceScheduler::ResumeFrameWaiters() {
  // Sequences started during this pass already ran their first step; the
  // snapshot of the slot count keeps them out of it.
  const std::size_t n = slots_.size();
  for (std::uint32_t i = 0; i < n; ++i) {
    if (slots_[i].handle && !slots_[i].executing && Ready(slots_[i].handle.promise(), false)) Resume(i);
  }
}

void SequenceScheduler::ResumePhysicsWaiters() {
  const std::size_t n = slots_.size();
  for (std::uint32_t i = 0; i < n; ++i) {
    if (slots_[i].handle && !slots_[i].executing && Ready(slots_[i].handle.promise(), true)) Resume(i);
  }
}

}  // namespace engine
