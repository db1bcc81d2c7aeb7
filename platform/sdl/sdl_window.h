#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "platform/render/letterbox.h"
#include "platform/sdl/sdl_handles.h"

union SDL_Event;

namespace platform {

// A desktop window with an SDL2 software renderer. The game draws in the
// largest portrait 9:16 area that fits (gameArea()), with bars around it when
// the window has another shape; the window can be resized freely. It also
// starts SDL's game-controller layer, so gamepads plugged in before or during
// the run announce themselves among its events (without it: a warning, and
// the game plays without pads).
//
//   auto window = SdlWindow::Open({}, &error);
//   for (bool open = true; open;) {
//     for (SDL_Event e; window->NextEvent(e, open);) input.Handle(e, ...);
//     ...draw into window->renderer()...;
//     window->Present();
//   }
class SdlWindow {
 public:
  struct Options {
    std::string title = "Pebblemoor";
    int width = 540;
    int height = 960;
    bool resizable = true;
  };
  // Whether a display can be opened at all; `why` says what is missing if not.
  [[nodiscard]] static bool DisplayAvailable(std::string* why);
  // nullptr (with `error` set) when no window can be made.
  [[nodiscard]] static std::unique_ptr<SdlWindow> Open(const Options& options, std::string* error);

  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // The next pending event into `e`, false when there is none. Window events
  // are handled here as well (close, focus); `open` turns false once the
  // user has closed the window or the system asked the program to quit.
  [[nodiscard]] bool NextEvent(SDL_Event& e, bool& open);
  void Clear(const engine::Color& color);
  void Present();
  // The picture the desktop shows for the window (its task bar, its title);
  // SDL keeps a copy.
  void SetIcon(SDL_Surface& picture);
  void SetTitle(const std::string& title);
  // Clears the window to black and draws `picture`, scaled to fill the game
  // area (a frame made off-screen at another size, say); does not present.
  void ShowPicture(SDL_Surface& picture);
  // Size of the drawable area in pixels.
  int width() const;
  int height() const;
  // Where the game is drawn in the drawable area.
  Letterbox gameArea() const { return Letterbox::Fit(width(), height()); }
  // Drawable pixels per window coordinate (mouse positions come in window
  // coordinates; they differ on high-density displays).
  engine::Vec2 pixelsPerWindowUnit() const;
  // Whether the window has the keyboard focus.
  bool focused() const { return focused_; }
  // The display's refresh rate in Hz (0 when unknown).
  int refreshRate() const;
  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // The window's surface when its renderer is SDL's software one (which
  // draws into that surface), so a frame can be written into its pixels;
  // nullptr for an accelerated renderer.
  SDL_Surface* softwareSurface() const;

 private:
  SdlWindow(WindowPtr w, RendererPtr r) : window_(std::move(w)), renderer_(std::move(r)) {}
  WindowPtr window_;
  // Declared after the window: destroyed before it.
  RendererPtr renderer_;
  bool focused_ = true;
  bool gamepads_ = false;
};

}  // namespace platform
