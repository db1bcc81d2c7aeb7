/*
 * Copies the device facts a replay keeps into records and back, and judges whether a decoded start
 * is plausible. ScreenOf and ApplyScreen mirror each other, as do Of and ApplyTo, so a field added
 * to one side is needed on the other.
 */
#include "app/replay/replay_records.h"

#include "engine/core/log.h"

namespace app::replay {

ScreenRecord ScreenOf(const engine::DeviceFacts& device) {
  return {.width = device.screenWidth,
          .height = device.screenHeight,
          .safeX = device.safeArea.x,
          .safeY = device.safeArea.y,
          .safeWidth = device.safeArea.width,
          .safeHeight = device.safeArea.height};
}

void ApplyScreen(const ScreenRecord& screen, engine::DeviceFacts& device) {
  device.screenWidth = screen.width;
  device.screenHeight = screen.height;
  device.safeArea = {screen.safeX, screen.safeY, screen.safeWidth, screen.safeHeight};
}

DeviceRecord DeviceRecord::Of(const engine::DeviceFacts& device) {
  return {.screen = ScreenOf(device),
          .language = device.language,
          .utcOffsetMinutes = device.utcOffsetMinutes,
          .refreshRate = device.refreshRate,
          .mobilePlatform = device.mobilePlatform};
}

// Overwrites just the recorded facts; whatever else the device holds stays as the caller set it.
void DeviceRecord::ApplyTo(engine::DeviceFacts& device) const {
  ApplyScreen(screen, device);
  device.language = language;
  device.utcOffsetMinutes = utcOffsetMinutes;
  device.refreshRate = refreshRate;
  device.mobilePlatform = mobilePlatform;
}

// Returns the first problem found, worded to follow the record's name and position in the
// decoder's message.
std::string ReplayStart::Problem() const {
  if (std::string screen = ProblemWith(device.screen); !screen.empty()) return "its start has " + screen;
  // The years --now takes, 1970 to 9999.
  if (calendarStart < 0 || calendarStart > 253402300799) return "its start's calendar time is out of its range";
  // Both ends are allowed: an offset of 330 minutes or 1440 passes, 1441 does not.
  if (device.refreshRate < 0 || device.refreshRate > 1000 || device.utcOffsetMinutes < -24 * 60 ||
      device.utcOffsetMinutes > 24 * 60) {
    return "its start's device is out of its range";
  }
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!(ads.watchSeconds >= 0.0 && ads.watchSeconds <= 600.0)) return "its start's ad length is out of its range";
  if (levels < 0) return "its start asks for fewer than no levels";
  if (!scene.empty() && scene != "Home" && scene != "Game") return "its start names a scene the game does not have";
  return {};
}

}  // namespace app::replay
