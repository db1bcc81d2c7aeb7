#pragma once

#include <chrono>
#include <cstdint>

#include "engine/runtime/engine_system.h"

namespace engine {
class Runtime;
}

namespace platform {

// The calendar's range, in seconds since 1970 UTC. The clock counts
// nanoseconds in 64 bits, which ends in April 2262: every time the game
// handles stays before 2262 (kLatestCalendarSeconds, which the reminder
// schedule reads back), and a run may start (--now) no later than the end of
// 2199, which leaves six decades for the run itself and for the reminders it
// schedules at most twelve days on. The command line and the schedule file
// take their limits from here, so the game never writes a time its next
// start refuses.
inline constexpr std::int64_t kLatestStartSeconds = 7'258'118'399;     // 2199-12-31T23:59:59Z
inline constexpr std::int64_t kLatestCalendarSeconds = 9'214'646'399;  // 2261-12-31T23:59:59Z
static_assert(kLatestCalendarSeconds <
              std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max()).count());

// The calendar time of the device (not game time, which stops when the game
// pauses). Found by its interface, so a test or the --now option can set the
// date the game believes it is:
//
//   auto now = platform::WallClock::Of(runtime).Now();
//   runtime.AddSystemAs<platform::WallClock, MyTestClock>();  // before first use
class WallClock : public engine::EngineSystem {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // The runtime's clock; the system's own clock is installed on first use.
  static WallClock& Of(engine::Runtime& runtime);

  virtual TimePoint Now() const = 0;
};

// The system clock moved by a fixed offset: zero for the real date, or the
// difference to a date given at start, from which time then runs on normally.
class SystemWallClock final : public WallClock {
 public:
  explicit SystemWallClock(std::chrono::system_clock::duration offset = {}) : offset_(offset) {}
  TimePoint Now() const override { return std::chrono::system_clock::now() + offset_; }

 private:
  std::chrono::system_clock::duration offset_;
};

// `days` calendar days after `from`, at the same local clock time: across a
// daylight-saving change that is an hour more or less than days x 24 hours.
WallClock::TimePoint AddLocalDays(WallClock::TimePoint from, int days);

}  // namespace platform
