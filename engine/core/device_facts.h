#pragma once

#include <string>

#include "engine/math/rect.h"

namespace engine {

struct GameVersion;

// Facts about the device and the installed application. The app fills them
// from the host (FromHost) and its deployment settings; tests set whatever they
// need, such as a 1080 x 2340 screen or a clock in UTC-03:30.
struct DeviceFacts {
  int screenWidth = 1080;
  int screenHeight = 1920;
  // The part of the screen not covered by notches or rounded corners, in pixels
  // with y up from the bottom edge.
  Rect safeArea{0, 0, 1080, 1920};
  // The system locale as the environment names it ("de_DE.UTF-8"; empty when
  // none is set), and its language by its English name ("English",
  // "Vietnamese", ...), or "Unknown". What the game speaks is the language in
  // use (Runtime::localization), which starts from this locale.
  std::string locale;
  std::string language = "English";
  // The current offset of local time from UTC, in minutes (UTC+05:30 is 330).
  int utcOffsetMinutes = 0;
  std::string deviceModel = "Desktop";
  std::string deviceName = "Desktop";
  std::string operatingSystem = "Linux";
  int systemMemoryMb = 0;
  int refreshRate = 60;
  // A phone or tablet (safe areas apply) rather than a desktop.
  bool mobilePlatform = false;

  std::string appVersion = "0.0.0";
  // The commit the build came from (GameVersion::commit).
  std::string appCommit = "unknown";
  std::string packageId = "app";
  std::string productName = "app";
  std::string dataFolder = ".";
  std::string cacheFolder = ".";

  // Reads the host: screen size stays at its default (the window sets it), the
  // rest from the environment and the operating system.
  static DeviceFacts FromHost();
  // The app's version and commit as one record (engine/core/game_version.h).
  GameVersion gameVersion() const;
};

}  // namespace engine
