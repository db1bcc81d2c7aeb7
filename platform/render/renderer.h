#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/rect.h"
#include "platform/render/coverage_mask.h"
#include "platform/render/icon_cache.h"
#include "platform/render/letterbox.h"
#include "platform/render/line_painter.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/sprite_icons.h"
#include "platform/render/text_cache.h"
#include "platform/render/triangle_list.h"
#include "platform/render/ui_painter.h"

struct SDL_Renderer;

namespace engine {
class Canvas;
class Graphic;
class Runtime;
}  // namespace engine

namespace platform {

class CameraView;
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
// without a camera), painted only where the scene's large faces leave it in
// view; the meshes, flat-shaded and depth-sorted; line
// renderers; particle bursts; world-space canvases facing the camera, farther
// ones first; the screen overlay canvases in the UI's draw order. Draw does
// not present.
//
// The game area's size is the screen the runtime's UI lays out on: the caller
// keeps DeviceFacts::screenWidth/Height equal to it.
class Renderer {
 public:
  struct Options {
    FontFiles fonts;
  };
  struct Stats {
    int sceneTriangles = 0;
    int geometryBatches = 0;
    int particles = 0;
    int graphics = 0;
  };

  // The background when no camera draws the scene.
  static constexpr engine::Color kNoCameraColor{38 / 255.0f, 50 / 255.0f, 72 / 255.0f, 1.0f};

  explicit Renderer(SDL_Renderer* target, const Options& options);
  explicit Renderer(SDL_Renderer* target) : Renderer(target, Options{}) {}
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Draw(engine::Runtime& runtime, const Letterbox& area);

  const Stats& lastStats() const { return stats_; }
  const TextCache& texts() const { return texts_; }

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
  void DrawBackground(const engine::Color& clear);
  void DrawWorldCanvases(const CameraView& view, double time);
  void DrawOverlay(const Letterbox& area, double time);

  SDL_Renderer* target_;
  MeshPainter meshes_;
  LinePainter lines_;
  std::unique_ptr<ParticlePainter> particles_;
  SpriteIcons icons_;
  IconCache iconTextures_;
  TextCache texts_;
  UiPainter ui_;
  TriangleList scene_;
  CoverageMask coverage_;
  std::vector<SDL_Rect> skyRects_;
  TriangleList overlayLines_;
  std::vector<CanvasGraphic> graphics_;  // this frame's, in draw order
  std::vector<WorldCanvas> worldCanvases_;
  Stats stats_;
};

}  // namespace platform
