/*
 * Keeps one open controller handle per instance id in open_: Open turns a device index into that
 * id and stores the handle, Close looks it up by the id, and the destructor closes the rest only
 * while SDL's controller layer still runs.
 */
#include "platform/sdl/sdl_gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/input/utf8.h"

namespace platform {

namespace {

constexpr std::size_t kNameBytes = 64;

std::string PadName(SDL_GameController* controller) {
  const char* name = SDL_GameControllerName(controller);
  std::string text = engine::utf8::Sanitized(name ? std::string_view(name).substr(0, kNameBytes) : "a gamepad");
  return text.empty() ? "a gamepad" : text;
}

}  // namespace

std::int32_t SdlGamepads::Open(int deviceIndex) {
  GameControllerPtr controller(SDL_GameControllerOpen(deviceIndex));
  if (!controller) {
    engine::log::Warning(engine::Str("gamepad ", deviceIndex, " could not be opened: ", SDL_GetError()));
    return -1;
  }
  // SDL counts repeated opens of one pad, so if the check below returns early, dropping this
  // second handle undoes only its own open and the stored one stays valid.
  const std::int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
  // SDL may announce a pad twice (once as the subsystem starts, once queued).
  if (std::any_of(open_.begin(), open_.end(), [id](const Pad& p) { return p.instanceId == id; })) return id;
  engine::log::Info(engine::Str("gamepad connected: ", PadName(controller.get())));
  open_.push_back({id, std::move(controller)});
  return id;
}

SdlGamepads::~SdlGamepads() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) return;
  for (Pad& pad : open_) (void)pad.controller.release();  // freed by SDL as it stopped
}

void SdlGamepads::Close(std::int32_t instanceId) {
  auto pad =
      std::find_if(open_.begin(), open_.end(), [instanceId](const Pad& p) { return p.instanceId == instanceId; });
  if (pad == open_.end()) return;
  // The name is read through the handle, so this must come before the erase that closes it.
  engine::log::Info(engine::Str("gamepad disconnected: ", PadName(pad->controller.get())));
  open_.erase(pad);
}

}  // namespace platform
