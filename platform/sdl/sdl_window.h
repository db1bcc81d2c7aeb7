#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

// A desktop window with an SDL2 renderer.
//
//   auto window = SdlWindow::Open({"Pebblemoor", 540, 960}, &error);
//   while (window->PumpEvents()) { window->Clear(color); ...; window->Present(); }
class SdlWindow {
 public:
  struct Options {
    std::string title = "Pebblemoor";
    int width = 540;
    int height = 960;
    bool resizable = true;
  };

  // Whether a display can be opened at all; `why` says what is missing if not.
  static bool DisplayAvailable(std::string* why);
  // nullptr (with `error` set) when no window can be made.
  static std::unique_ptr<SdlWindow> Open(const Options& options, std::string* error);

  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Handles pending window events; false once the user has closed the window.
  bool PumpEvents();
  void Clear(const engine::Color& color);
  void Present();
  // Size of the drawable area in pixels.
  int width() const;
  int height() const;
  // The display's refresh rate in Hz (0 when unknown).
  int refreshRate() const;
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SdlWindow(SDL_Window* w, SDL_Renderer* r) : window_(w), renderer_(r) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace platform
