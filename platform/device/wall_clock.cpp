/*
 * Supplies the runtime's calendar clock, installing the system one when none is registered yet,
 * and shifts a time by calendar days through the local time zone.
 */
#include "platform/device/wall_clock.h"

#include <ctime>

#include "engine/runtime/runtime.h"

namespace platform {

WallClock& WallClock::Of(engine::Runtime& runtime) {
  if (WallClock* clock = runtime.FindSystem<WallClock>()) return *clock;
  return runtime.AddSystemAs<WallClock, SystemWallClock>();
}

WallClock::TimePoint AddLocalDays(WallClock::TimePoint from, int days) {
  using namespace std::chrono;
  const auto wholeSeconds = floor<seconds>(from);
  const std::time_t t = system_clock::to_time_t(wholeSeconds);
  std::tm local{};
  if (!::localtime_r(&t, &local)) return from + hours(24) * days;
  // mktime normalises a day past the month's end: 30 January plus 3 gives day 33, which becomes 2
  // February.
  local.tm_mday += days;
  local.tm_isdst = -1;  // let the calendar decide for the new date
  const std::time_t shifted = std::mktime(&local);
  if (shifted == static_cast<std::time_t>(-1)) return from + hours(24) * days;
  return system_clock::from_time_t(shifted) + (from - wholeSeconds);
}

}  // namespace platform
