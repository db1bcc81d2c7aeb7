#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/rect.h"
#include "platform/render/coverage_mask.h"
#include "platform/render/icon_cache.h"
#include "platform/render/letterbox.h"
#include "platform/render/line_painter.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/model_icons.h"
#include "platform/render/pixel_target.h"
#include "platform/render/sprite_icons.h"
#include "platform/render/text_cache.h"
#include "platform/render/triangle_list.h"
#include "platform/render/ui_painter.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {
class Canvas;
class Graphic;
class Runtime;
}  // namespace engine

namespace platform {

class CameraView;
class OffscreenTarget;
class ParticlePainter;

// Draws a runtime's scene and UI into an SDL renderer: a window's, or a
// software renderer on an off-screen surface (OffscreenTarget).
//
//   platform::Renderer renderer(sdlRenderer);
//   renderer.Draw(runtime, Letterbox::Fit(outputWidth, outputHeight));
//   SDL_RenderPresent(sdlRenderer);
//
// A frame, back to front: black bars outside the game area; a vertical
// gradient from the main camera's clear colour (the start screen's colour
// without a camera); the meshes, flat-shaded and depth-sorted; line
// renderers; particle bursts; world-space canvases facing the camera, farther
// ones first; the screen overlay canvases in the UI's draw order. Draw does
// not present.
//
// Two paths make the same picture. Through SDL (any renderer, an accelerated
// one included), every shape is a geometry, fill or copy call. When the
// target is a software renderer on a surface and Options::surface says
// which, everything is written straight into its pixels: the opaque scene
// near to far, each pixel once, the sky only where the scene leaves it open,
// then lines, particles and the UI. What SDL still draws there (a scaled or
// turned text or icon) goes through its queue, flushed before each direct
// write to keep the order. A steady frame on that path allocates nothing.
// That path also draws smooth edges: the outline of each mesh as the camera
// sees it, of lines and of UI shapes covers its pixels in part (see
// ForEachTriangleCoverage), while the edges inside a surface stay exact.
// The game's window and its off-screen frames both take it; the SDL path
// draws every edge hard.
//
// The HUD is drawn afresh each frame rather than kept as a finished layer:
// the scene under it changes every frame, so a cached layer would still be
// blended pixel by pixel, saving only where HUD elements overlap, while the
// joystick's knob and the counters would keep invalidating it in play.
//
// The game area's size is the screen the runtime's UI lays out on: the caller
// keeps DeviceFacts::screenWidth/Height equal to it.
class Renderer {
 public:
  struct Options {
    FontFiles fonts;
    // The surface the target renderer draws into, asked once a frame (a
    // window's surface changes when it is resized); empty, or nullptr, for
    // the SDL path.
    std::function<SDL_Surface*()> surface;
  };
  struct Stats {
    int sceneTriangles = 0;
    int geometryBatches = 0;
    int particles = 0;
    int graphics = 0;
  };

  // The background's gradient, in bands of solid colour.
  static constexpr int kSkyBands = 96;
  // The background when no camera draws the scene.
  static constexpr engine::Color kNoCameraColor{38 / 255.0f, 50 / 255.0f, 72 / 255.0f, 1.0f};

  explicit Renderer(SDL_Renderer* target, const Options& options);
  explicit Renderer(SDL_Renderer* target) : Renderer(target, Options{}) {}
  // Into an off-screen surface, on the software path.
  explicit Renderer(const OffscreenTarget& target, Options options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Draw(engine::Runtime& runtime, const Letterbox& area);

  const Stats& lastStats() const { return stats_; }
  const TextCache& texts() const { return texts_; }
  const ModelIcons& modelIcons() const { return modelIcons_; }

 private:
  struct CanvasGraphic {
    engine::Canvas* canvas;
    const engine::Graphic* graphic;
    engine::Mat4 world;
    engine::Rect rect;
  };
  struct WorldCanvas {
    engine::Canvas* canvas;
    float depth;
    Affine2D toScreen;  // canvas-local units to screen pixels
    engine::Mat4 fromWorld;
  };

  void DrawBars(const Letterbox& area);
  // The software path, when the target's pixels can be written.
  [[nodiscard]] std::optional<PixelTarget> DirectPixels(const Letterbox& area);
  void DrawBackground(const engine::Color& clear);
  void DrawWorldCanvases(const CameraView& view, double time);
  // The overlay canvases, then the navigation focus's ring.
  void DrawOverlay(engine::Runtime& runtime, const Letterbox& area, double time);

  SDL_Renderer* target_;
  std::function<SDL_Surface*()> surface_;
  MeshPainter meshes_;
  LinePainter lines_;
  std::unique_ptr<ParticlePainter> particles_;
  SpriteIcons icons_;
  IconCache iconTextures_;
  ModelIcons modelIcons_;
  TextCache texts_;
  UiPainter ui_;
  TriangleList scene_;
  CoverageMask coverage_;
  std::array<SDL_Color, kSkyBands> skyColours_{};
  TriangleList overlayLines_;
  std::vector<CanvasGraphic> graphics_;  // this frame's, in draw order
  std::vector<WorldCanvas> worldCanvases_;
  Stats stats_;
};

}  // namespace platform
