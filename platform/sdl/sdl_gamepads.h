#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace platform {

// The gamepads plugged in, opened through SDL's game-controller layer so that
// their events arrive. SDL announces each one (those plugged in before the
// start too, as the subsystem starts) with its device index, and its removal
// with the instance id that its later events carry.
//
//   case SDL_CONTROLLERDEVICEADDED: pads.Open(e.cdevice.which); break;
//   case SDL_CONTROLLERDEVICEREMOVED: pads.Close(e.cdevice.which); break;
//
// Nothing here is needed to read a gamepad's events: they name their pad by
// instance id, so events handed in again later (or by a test) mean the same
// without any device. A pad that cannot be opened (the subsystem is not
// running, or it went again at once) is a warning, never an error. Names come
// from the devices: they are logged sanitized and cut short.
class SdlGamepads {
 public:
  SdlGamepads() = default;
  // Closes the pads still open, unless the game-controller layer has already
  // stopped: that closed them itself, and their handles are gone.
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Opens the pad at a device index; its instance id, or -1.
  std::int32_t Open(int deviceIndex);
  // Closes the pad of that instance id; nothing when it is not open.
  void Close(std::int32_t instanceId);
  std::size_t openCount() const { return open_.size(); }

 private:
  struct Pad {
    std::int32_t instanceId;
    GameControllerPtr controller;
  };
  std::vector<Pad> open_;
};

}  // namespace platform
