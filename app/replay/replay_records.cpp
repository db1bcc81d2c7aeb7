#include "app/replay/replay_records.h"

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

void DeviceRecord::ApplyTo(engine::DeviceFacts& device) const {
  ApplyScreen(screen, device);
  device.language = language;
  device.utcOffsetMinutes = utcOffsetMinutes;
  device.refreshRate = refreshRate;
  device.mobilePlatform = mobilePlatform;
}

}  // namespace app::replay
