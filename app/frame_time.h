#pragma once

#include <cmath>

namespace app {

// The frame of a run that is not paced by a clock (headless, screenshots,
// the balance tool): a 60th of a second of game time.
inline constexpr double kFrameSeconds = 1.0 / 60.0;
// A long stall (a debugger break, a dragged window) is not played as a burst
// of physics steps: at most this much time passes in one frame.
inline constexpr double kMaxFrameSeconds = 0.1;
// A paced run's frame times are whole tenths of a millisecond, so a
// recording holds exactly what the game was given, in a byte or two.
inline constexpr double kFrameQuantaPerSecond = 10000.0;

// The frame times of a run paced by a clock: the real time since the last
// frame, at most kMaxFrameSeconds, rounded to whole quanta with what the
// rounding left carried into the next frame, so game time keeps up with the
// clock.
class PacedFrameTime {
 public:
  double Next(double realSeconds) {
    const double wanted = std::fmin(realSeconds, kMaxFrameSeconds) + carry_;
    const double quanta = std::floor(wanted * kFrameQuantaPerSecond);
    const double seconds = quanta / kFrameQuantaPerSecond;
    carry_ = std::fmax(0.0, wanted - seconds);
    return seconds;
  }

 private:
  double carry_ = 0.0;
};

}  // namespace app
