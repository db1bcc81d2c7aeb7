#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/ref.h"
#include "engine/sequence/frame_pool.h"

namespace engine {

class SequenceScheduler;

// What a suspended sequence waits for.
enum class SequenceWait : std::uint8_t {
  None,
  NextFrame,        // the next frame's resume pass
  NextPhysicsStep,  // the end of the next physics step
  GameSeconds,      // game time (follows the time scale) reaching `until`
  UnscaledSeconds,  // unscaled time reaching `until`
  Condition,        // a predicate, checked once per frame from the next frame on
};

// A timed sequence: a coroutine that the engine resumes on frames, physics steps,
// time or conditions. Write one as a member function of a ScriptComponent and
// start it with StartSequence, which runs it at once up to its first wait:
//
//   engine::Sequence Bomb::ResetLater() {
//     co_await engine::WaitSeconds(2.0);
//     ResetBomb();
//   }
//   ... StartSequence(ResetLater());
//
// A lambda that is a coroutine must not capture: captures die with the lambda
// object, before the sequence resumes. Parameters are copied into the frame.
class Sequence {
 public:
  struct promise_type {
    SequenceScheduler* scheduler = nullptr;
    SequenceWait wait = SequenceWait::None;
    std::uint64_t stamp = 0;  // frame or physics step at which the wait began
    double until = 0.0;
    bool (*condition)(const void*) = nullptr;
    const void* conditionState = nullptr;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    static void* operator new(std::size_t size) { return FramePool::AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FramePool::ReleaseFrame(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  // A sequence that was never started is destroyed without running.
  ~Sequence();

 private:
  friend class SequenceScheduler;
  explicit Sequence(Handle h) : handle_(h) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

// A checked handle of a started sequence; stale once the sequence has ended (or
// its runtime is gone), and then Stop does nothing and IsRunning is false.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  bool IsRunning() const;
  // Stops the sequence; one that stops itself ends at its next wait.
  void Stop();
  explicit operator bool() const { return IsRunning(); }

 private:
  friend class SequenceScheduler;
  SequenceHandle(SequenceScheduler* s, std::uint32_t slot, std::uint32_t generation);
  Ref<SequenceScheduler> scheduler_;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
