/*
 * Ends, owns and stops timed sequences, and notes what each one waits for. A co_await reaches
 * BeginWait, which writes the wait into the coroutine's promise; the scheduler's Ready later
 * compares it with the same clock. A Sequence owns its frame until Start takes it over.
 */
#include "engine/sequence/sequence.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/runtime/game_clock.h"
#include "engine/sequence/awaitables.h"
#include "engine/sequence/sequence_scheduler.h"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
  // No exception crosses a component boundary: the failing sequence ends here.
  try {
    // Rethrowing recovers the type of the exception in flight, so that its message can be logged.
    throw;
  } catch (const std::exception& e) {
    log::Error(Str("timed sequence failed: ", e.what()));
  } catch (...) {
    log::Error("timed sequence failed with an unknown exception");
  }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

SequenceHandle::SequenceHandle(SequenceScheduler* s, std::uint32_t slot, std::uint32_t generation)
    : scheduler_(s), slot_(slot), generation_(generation) {}

bool SequenceHandle::IsRunning() const {
  const SequenceScheduler* scheduler = scheduler_.get();
  return scheduler && scheduler->IsLive(slot_, generation_);
}

void SequenceHandle::Stop() {
  // A slot is reused after its sequence ends; without the check a stale handle would stop a
  // stranger.
  if (IsRunning()) scheduler_->Stop(slot_);
}

namespace detail {

// Start sets `p.scheduler` before the first resume. Ready wants a count above `stamp`, so even a
// zero wait skips the current frame: WaitSeconds(2.0) begun in frame 100 at time 5.0 stores 100
// and 7.0.
void BeginWait(Sequence::promise_type& p, SequenceWait kind, double seconds) {
  const GameClock& clock = p.scheduler->clock();
  p.wait = kind;
  switch (kind) {
    case SequenceWait::NextPhysicsStep: p.stamp = clock.physicsStepCount(); break;
    case SequenceWait::GameSeconds:
      p.stamp = clock.frameCount();
      p.until = clock.time() + seconds;
      break;
    case SequenceWait::UnscaledSeconds:
      p.stamp = clock.frameCount();
      p.until = clock.unscaledTime() + seconds;
      break;
    default: p.stamp = clock.frameCount(); break;
  }
}

}  // namespace detail

}  // namespace engine
