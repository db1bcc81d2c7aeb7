#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "platform/render/affine_2d.h"
#include "platform/render/fill_clip.h"
#include "platform/render/icon_cache.h"
#include "platform/render/triangle_list.h"

struct SDL_Renderer;

namespace engine {
class Graphic;
class Image;
class ModelSprites;
struct ModelSprite;
class Text;
}  // namespace engine

namespace platform {

class DrawnSprites;
class IconCache;
class ModelIcons;
class PixelTarget;
class SpriteIcons;
class TextCache;

// Draws UI graphics, one at a time in draw order, each through the map from
// its element's local space to the screen (the renderer makes that map for
// overlay and world-space canvases alike).
//
// - Images: a plain colour quad, a picture of a model for a sprite name the
//   model sprites know (ModelIcons), or a flat icon for a sprite name the
//   game drew (DrawnSprites) or the renderer knows (SpriteIcons), drawn from
//   IconCache's textures, with alpha; a filled image shows only its fill. An
//   image whose material float "_Width" is above 0 carries a shine: a light
//   band of that width, across the image's shape at the point
//   "_TimeController" (0 to 1) gives.
// - Texts: rendered strings (TextCache) placed by their alignment in the
//   rectangle, wrapped to its width, bold on buttons and toggles and for large
//   titles; a focused input field shows a blinking caret after its text.
// - Controls: the graphic a Selectable tints is drawn darker while pressed and
//   greyed, half transparent, while not interactable; the rest of a
//   non-interactable control (its caption) is dimmed with it.
//
// Untextured shapes collect into one batch until a text, a plain rectangle or
// the end of the pass needs it drawn, so the order on screen is the order of
// the calls.
class UiPainter {
 public:
  UiPainter(SDL_Renderer* renderer, TextCache& texts, const SpriteIcons& icons, IconCache& iconTextures,
            ModelIcons& modelIcons);

  // `rect` is the element's rectangle in its local space; `unscaledTime`
  // paces the caret's blink.
  void Draw(const engine::Graphic& graphic, const engine::Rect& rect, const Affine2D& toScreen, double unscaledTime);
  // The navigation focus round a control's rectangle (local space, as Draw):
  // a light band `thickness` screen pixels wide just outside it, edged dark
  // on both sides, so it reads on any colour under it.
  void DrawFocusRing(const engine::Rect& rect, const Affine2D& toScreen, float thickness);
  // Draws what is still batched; call at the end of a pass.
  void Flush();
  // Where untextured shapes go straight into pixels (the renderer's software
  // path), or nullptr for SDL; textures always go through SDL.
  void SetPixels(const PixelTarget* pixels) { pixels_ = pixels; }
  // The model sprites and the drawn sprites of the runtime being drawn
  // (nullptr: none).
  void SetModelSprites(const engine::ModelSprites* sprites) { modelSprites_ = sprites; }
  void SetDrawnSprites(const DrawnSprites* sprites) { drawnSprites_ = sprites; }

  // Texts drawn since the painter was made (for the renderer's statistics).
  int textsDrawn() const { return textsDrawn_; }

 private:
  void DrawImage(const engine::Image& image, const engine::Color& color, const engine::Rect& rect,
                 const Affine2D& toScreen);
  void DrawText(const engine::Text& text, const engine::Color& color, const engine::Rect& rect,
                const Affine2D& toScreen, double unscaledTime);
  void DrawShine(const engine::Image& image, const engine::Color& color, std::span<const UnitTriangle> shape,
                 const engine::Rect& rect, const Affine2D& toScreen);
  void AddTriangles(std::span<const UnitTriangle> triangles, const engine::Color& color, const engine::Rect& rect,
                    const Affine2D& toScreen);
  void FillRect(const engine::Rect& local, const Affine2D& toScreen, const engine::Color& color);
  // Draws an icon from its texture; false when it must be drawn as triangles.
  [[nodiscard]] bool BlitIcon(std::span<const UnitTriangle> icon, const FillClip::Fill& fill,
                              const engine::Color& color, const engine::Rect& rect, const Affine2D& toScreen);
  // Draws a model sprite's picture; false when it must be left to the rest.
  [[nodiscard]] bool BlitModel(const engine::ModelSprite& model, const std::string& name, const FillClip::Fill& fill,
                               const engine::Color& color, const engine::Rect& rect, const Affine2D& toScreen);
  // A picture over the rectangle (the fill's part of it), its colours times
  // `mod`; false when there is no texture.
  [[nodiscard]] bool Blit(const IconCache::Icon& cached, SDL_Color mod, const FillClip::Fill& fill,
                          const engine::Rect& rect, const Affine2D& toScreen);

  // The pixels, once what SDL has queued has been drawn: direct writes must
  // land after it.
  const PixelTarget* FlushedPixels();

  SDL_Renderer* renderer_;
  const PixelTarget* pixels_ = nullptr;
  TextCache& texts_;
  const SpriteIcons& icons_;
  IconCache& iconTextures_;
  ModelIcons& modelIcons_;
  const engine::ModelSprites* modelSprites_ = nullptr;
  const DrawnSprites* drawnSprites_ = nullptr;
  TriangleList pending_;
  std::vector<UnitTriangle> clipped_;  // scratch
  int textsDrawn_ = 0;
};

}  // namespace platform
