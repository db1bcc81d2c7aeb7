/*
 * Owns the game's window, its software renderer and the SDL subsystems they need. Open starts
 * video, window and renderer in that order and undoes the earlier steps when a later one fails;
 * the destructor takes them down in reverse. Each frame, NextEvent drains SDL's queue while noting
 * close requests and focus changes, and what Clear and ShowPicture draw becomes visible only at
 * Present. Sizes are in output pixels, which pixelsPerWindowUnit relates to the window coordinates
 * that mouse events use.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace platform {

bool SdlWindow::DisplayAvailable(std::string* why) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as missing.
  if ((x11 && *x11) || (wayland && *wayland)) return true;
  if (why) *why = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  return false;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // The software renderer is what every machine has, and on machines without
  // a GPU it is twice as fast as an emulated accelerated path.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Hints are read when the window's surface and the renderer are created, so they must be set
  // before both.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  const Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  WindowPtr w(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags));
  if (!w) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w.get(), 180, 320);
  RendererPtr r(SDL_CreateRenderer(w.get(), -1, 0));
  if (!r) {
    if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
    // The window must go before the video subsystem stops; left to its owner, it would be
    // destroyed only on return, after the quit.
    w.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r.get(), SDL_BLENDMODE_BLEND);
  // Typed text arrives as text events (what the keyboard layout makes of
  // the keys), which input fields want rather than key codes.
  SDL_StartTextInput();
  std::unique_ptr<SdlWindow> window(new SdlWindow(std::move(w), std::move(r)));
  // Missing gamepads are no reason to fail. The flag makes the destructor stop this subsystem only
  // if it was started here.
  window->gamepads_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!window->gamepads_) engine::log::Warning(engine::Str("no gamepads: ", SDL_GetError()));
  return window;
}

SdlWindow::~SdlWindow() {
  if (gamepads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  // The video subsystem goes last, after what was made with it.
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Returns false once the queue is empty. `open` is only ever set to false, so the caller must
// start it as true; the closing event itself is still handed on.
bool SdlWindow::NextEvent(SDL_Event& e, bool& open) {
  if (!SDL_PollEvent(&e)) return false;
  if (e.type == SDL_QUIT) open = false;
  if (e.type == SDL_WINDOWEVENT) {
    if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused_ = false;
  }
  return true;
}

void SdlWindow::Clear(const engine::Color& c) {
  // Limits the value before the cast, since converting an out-of-range float to a byte is
  // undefined, and rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
  auto byte = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(renderer_.get(), byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  SDL_RenderClear(renderer_.get());
}

void SdlWindow::Present() { SDL_RenderPresent(renderer_.get()); }

void SdlWindow::SetIcon(SDL_Surface& picture) { SDL_SetWindowIcon(window_.get(), &picture); }

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_.get(), title.c_str()); }

void SdlWindow::ShowPicture(SDL_Surface& picture) {
  // Black stays visible in the bars around the picture, and everywhere if the area is empty or the
  // texture can't be made.
  Clear({0, 0, 0, 1});
  const Letterbox area = gameArea();
  if (area.empty()) return;
  const TexturePtr texture(SDL_CreateTextureFromSurface(renderer_.get(), &picture));
  if (!texture) return;
  const SDL_Rect to{area.x, area.y, area.width, area.height};
  SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, &to);
}

int SdlWindow::width() const {
  // Starts at 0 so that a failed query reports an empty output.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return w;
}

int SdlWindow::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return h;
}

engine::Vec2 SdlWindow::pixelsPerWindowUnit() const {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
  // A window without a size would mean dividing by zero, so coordinates then pass unscaled.
  // Otherwise an output 1600 pixels wide in a window of 800 units gives 2.
  if (windowWidth <= 0 || windowHeight <= 0) return {1.0f, 1.0f};
  return {static_cast<float>(width()) / static_cast<float>(windowWidth),
          static_cast<float>(height()) / static_cast<float>(windowHeight)};
}

SDL_Surface* SdlWindow::softwareSurface() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
  // The surface belongs to the window: callers must not free it, and must fetch it again after a
  // resize, which invalidates it.
  return SDL_GetWindowSurface(window_.get());
}

int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode;
  // 0 stands for an unknown rate, both when the query fails and when SDL reports none, so callers
  // must not divide by it unchecked.
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) != 0) return 0;
  return mode.refresh_rate;
}

}  // namespace platform
