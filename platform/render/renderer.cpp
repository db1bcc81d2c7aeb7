#include "platform/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/model_sprites.h"
#include "engine/render/render_world.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_navigation.h"
#include "engine/ui/ui_system.h"
#include "platform/render/camera_view.h"
#include "platform/render/drawn_sprites.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/particle_painter.h"
#include "platform/render/sdl_color.h"

namespace platform {

namespace {

using engine::Color;
using engine::Vec3;

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// Deeper at the top, lighter toward the horizon, in bands of solid colour:
// a fill at memory speed, where interpolated colours would cost a blend per
// pixel.
SDL_Color SkyColor(const Color& clear, int band) {
  const Color top = Mix(clear, Color::Black(), 0.2f);
  const Color bottom = Mix(clear, Color::White(), 0.22f);
  return ToSdlColor(Mix(top, bottom, (static_cast<float>(band) + 0.5f) / Renderer::kSkyBands));
}

// The 2D part of a matrix that maps an element's plane (z = 0) somewhere.
Affine2D PlaneOf(const engine::Mat4& m) {
  return {{m.m[0][3], m.m[1][3]}, {m.m[0][0], m.m[1][0]}, {m.m[0][1], m.m[1][1]}};
}

// `outer` after `inner`.
Affine2D Then(const Affine2D& inner, const Affine2D& outer) {
  return {outer.Apply(inner.origin), outer.x * inner.x.x + outer.y * inner.x.y,
          outer.x * inner.y.x + outer.y * inner.y.y};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, const Options& options)
    : target_(target),
      surface_(options.surface),
      particles_(std::make_unique<ParticlePainter>(target)),
      iconTextures_(target),
      modelIcons_(target),
      texts_(target, options.fonts),
      ui_(target, texts_, icons_, iconTextures_, modelIcons_) {}

Renderer::Renderer(const OffscreenTarget& target, Options options)
    : Renderer(target.renderer(), [&] {
        options.surface = [surface = target.surface()] { return surface; };
        return options;
      }()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(engine::Runtime& runtime, const Letterbox& area) {
  stats_ = {};
  DrawBars(area);
  if (area.empty()) {
    texts_.EndFrame();
    iconTextures_.EndFrame();
    return;
  }
  const SDL_Rect viewport{area.x, area.y, area.width, area.height};
  SDL_RenderSetViewport(target_, &viewport);

  engine::RenderWorld& world = engine::RenderWorld::Of(runtime);
  const engine::Camera* camera = world.mainCamera();
  graphics_.clear();
  engine::UiSystem& ui = engine::UiSystem::Of(runtime);
  ui.ForEachGraphic(
      [this](engine::Canvas& canvas, engine::Graphic& graphic, const engine::RectTransform::Placement& placement) {
        graphics_.push_back({&canvas, &graphic, placement.world, placement.rect});
      });
  // Room for every canvas there is, shown or not: a world canvas that shows
  // for the first time in the middle of a fight (a damage number) then costs
  // the frame no allocation.
  worldCanvases_.reserve(ui.canvasCount());
  stats_.graphics = static_cast<int>(graphics_.size());
  const double time = runtime.clock().unscaledTime();

  const std::optional<PixelTarget> pixels = DirectPixels(area);
  ui_.SetPixels(pixels ? &*pixels : nullptr);
  ui_.SetModelSprites(&engine::ModelSprites::Of(runtime));
  ui_.SetDrawnSprites(&DrawnSprites::Of(runtime));
  scene_.Clear();
  std::optional<CameraView> view;
  if (camera) {
    view.emplace(*camera, area.width, area.height);
    meshes_.Add(world.meshRenderers(), *view, scene_);
    scene_.SortFarToNear();
  }
  const Color clear = camera ? camera->clearColor() : kNoCameraColor;
  if (pixels) {
    coverage_.Reset(pixels->width(), pixels->height());
    for (int band = 0; band < kSkyBands; ++band) skyColours_[static_cast<std::size_t>(band)] = SkyColor(clear, band);
    const int height = pixels->height();
    scene_.DrawScene(*pixels, coverage_, [&](int y) {
      // The band whose rows [height b / n, height (b + 1) / n) hold y.
      return skyColours_[static_cast<std::size_t>((kSkyBands * (y + 1) + height - 1) / height - 1)];
    });
  } else {
    DrawBackground(clear);
    scene_.Submit(target_);
  }

  if (view) {
    stats_.sceneTriangles = static_cast<int>(scene_.size());
    stats_.geometryBatches = scene_.lastBatchCount();

    overlayLines_.Clear();
    lines_.Add(world.lineRenderers(), *view, overlayLines_);
    if (pixels) {
      overlayLines_.Draw(*pixels);
    } else {
      overlayLines_.Submit(target_);
    }
    stats_.geometryBatches += overlayLines_.lastBatchCount();

    particles_->Draw(world.particleEffects(), *view, pixels ? &*pixels : nullptr);
    stats_.particles = particles_->lastSpriteCount();
    DrawWorldCanvases(*view, time);
  }
  DrawOverlay(runtime, area, time);
  ui_.Flush();
  ui_.SetPixels(nullptr);
  texts_.EndFrame();
  iconTextures_.EndFrame();
  SDL_RenderSetViewport(target_, nullptr);
}

void Renderer::DrawBars(const Letterbox& area) {
  SDL_RenderSetViewport(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(target_, &width, &height);
  if (area.empty()) {
    SDL_RenderClear(target_);
    return;
  }
  // Only the bars: the game area is painted over in full by the sky, and
  // clearing it as well would write every pixel of the frame twice.
  const SDL_Rect bars[] = {{0, 0, width, area.y},
                           {0, area.y + area.height, width, height - area.y - area.height},
                           {0, area.y, area.x, area.height},
                           {area.x + area.width, area.y, width - area.x - area.width, area.height}};
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(target_, &bar);
  }
}

std::optional<PixelTarget> Renderer::DirectPixels(const Letterbox& area) {
  if (!surface_) return std::nullopt;
  // What SDL still has queued (the bars) lands before the direct writes; and
  // a window's renderer finds its resized surface as it flushes.
  SDL_RenderFlush(target_);
  SDL_Surface* surface = surface_();
  if (!surface) return std::nullopt;
  return PixelTarget::Of(surface, {area.x, area.y, area.width, area.height});
}

void Renderer::DrawBackground(const Color& clear) {
  SDL_Rect viewport;
  SDL_RenderGetViewport(target_, &viewport);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  for (int band = 0; band < kSkyBands; ++band) {
    const int y0 = viewport.h * band / kSkyBands;
    const int y1 = viewport.h * (band + 1) / kSkyBands;
    const SDL_Color c = SkyColor(clear, band);
    SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, 255);
    const SDL_Rect rect{0, y0, viewport.w, y1 - y0};
    if (rect.h > 0) SDL_RenderFillRect(target_, &rect);
  }
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawWorldCanvases(const CameraView& view, double time) {
  // Each world-space canvas is drawn flat, facing the camera, at its
  // distance: its units map to pixels at the depth of its pivot. A health bar
  // reads the same from any side of its character.
  worldCanvases_.clear();
  for (const CanvasGraphic& g : graphics_) {
    if (g.canvas->renderMode() != engine::CanvasRenderMode::WorldSpace) continue;
    const bool known = std::any_of(worldCanvases_.begin(), worldCanvases_.end(),
                                   [&](const WorldCanvas& w) { return w.canvas == g.canvas; });
    if (known) continue;
    const engine::Mat4 canvasWorld = g.canvas->rectTransform().placement().world;
    const Vec3 pivot = view.ToView(canvasWorld.MultiplyPoint({}));
    if (pivot.z < view.nearClip() || pivot.z > view.farClip()) continue;
    const Vec3 scale = g.canvas->transform().lossyScale();
    const float pixels = view.PixelsPerUnit(pivot.z);
    worldCanvases_.push_back({g.canvas, pivot.z,
                              Affine2D{view.Project(pivot), {scale.x * pixels, 0.0f}, {0.0f, -scale.y * pixels}},
                              canvasWorld.Inverse()});
  }
  std::sort(worldCanvases_.begin(), worldCanvases_.end(),
            [](const WorldCanvas& a, const WorldCanvas& b) { return a.depth > b.depth; });
  for (const WorldCanvas& w : worldCanvases_) {
    for (const CanvasGraphic& g : graphics_) {
      if (g.canvas != w.canvas) continue;
      ui_.Draw(*g.graphic, g.rect, Then(PlaneOf(w.fromWorld * g.world), w.toScreen), time);
    }
  }
}

void Renderer::DrawOverlay(engine::Runtime& runtime, const Letterbox& area, double time) {
  // Overlay canvases place their elements in screen pixels with y up.
  const Affine2D flip{{0.0f, static_cast<float>(area.height)}, {1.0f, 0.0f}, {0.0f, -1.0f}};
  for (const CanvasGraphic& g : graphics_) {
    if (g.canvas->renderMode() != engine::CanvasRenderMode::ScreenOverlay) continue;
    ui_.Draw(*g.graphic, g.rect, Then(PlaneOf(g.world), flip), time);
  }
  // Over everything: nothing covers a focused control's centre, and a ring
  // under a neighbour's edge would lose its corners.
  if (const engine::Selectable* focused = engine::UiSystem::Of(runtime).navigation().focused()) {
    const engine::RectTransform::Placement placement = focused->rectTransform().placement();
    const float thickness = std::max(2.0f, std::round(static_cast<float>(area.width) / 180.0f));
    ui_.DrawFocusRing(placement.rect, Then(PlaneOf(placement.world), flip), thickness);
  }
}

}  // namespace platform
