/*
 * Turns one UI graphic at a time into screen output, either through SDL or by writing straight
 * into a pixel target when one is set. Draw works out the colour from the state of the control
 * that owns the graphic, then hands over to the image or the text path. Images try a model
 * picture, then a shape from the sprite tables, then a plain rectangle; shapes that cannot be
 * copied from a texture become triangles in `pending_`. Because that batch is drawn late, each
 * path that draws at once calls Flush first, and a pass has to end with Flush as well. Direct
 * pixel writes get their target from FlushedPixels, so that they land after SDL's queued commands.
 */
#include "platform/render/ui_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/math/mathf.h"
#include "engine/render/model_sprites.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/render/drawn_sprites.h"
#include "platform/render/icon_cache.h"
#include "platform/render/model_icons.h"
#include "platform/render/pixel_coverage.h"
#include "platform/render/pixel_target.h"
#include "platform/render/sdl_color.h"
#include "platform/render/sprite_icons.h"
#include "platform/render/text_cache.h"

namespace platform {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

// How far up the tree a graphic looks for the control it belongs to: a
// button's caption is its child, an input field's text a child or grandchild.
constexpr int kControlDepth = 3;
// The shine's material floats: the band's width in the image (0 for none)
// and where it is on its way across, 0 to 1.
constexpr std::string_view kShineWidth = "_Width";
constexpr std::string_view kShineTime = "_TimeController";
constexpr float kShineAlpha = 0.55f;

// The walk starts at the graphic's own object, so a button's background finds the button on
// itself. With a depth of 3 it looks at up to four objects: the graphic's and three ancestors. The
// nearest Selectable wins, and a graphic nested deeper counts as belonging to no control.
const engine::Selectable* OwningControl(const engine::Graphic& graphic) {
  const engine::Transform* t = &graphic.transform();
  for (int depth = 0; t != nullptr && depth <= kControlDepth; ++depth, t = t->parent()) {
    if (const auto* control = t->sceneObject().GetComponent<engine::Selectable>()) return control;
  }
  return nullptr;
}

// The graphic's colour as its control's state shows it.
Color StateColor(const engine::Graphic& graphic) {
  Color c = graphic.color();
  const engine::Selectable* control = OwningControl(graphic);
  if (!control) return c;
  const engine::SelectableState state = control->visualState();
  const bool isTarget = control->targetGraphic() == &graphic;
  // Pressing darkens the target graphic alone; a caption keeps its colour.
  if (state == engine::SelectableState::Pressed && isTarget) {
    c = {c.r * 0.72f, c.g * 0.72f, c.b * 0.72f, c.a};
  } else if (state == engine::SelectableState::Disabled) {
    if (isTarget) {
      // Brightness-weighted grey; the colour keeps 30% of its distance from it and is then
      // darkened to 85%. Pure red (1, 0, 0) has grey 0.3 and becomes about (0.43, 0.18, 0.18).
      const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
      c = {0.85f * (grey + 0.3f * (c.r - grey)), 0.85f * (grey + 0.3f * (c.g - grey)),
           0.85f * (grey + 0.3f * (c.b - grey)), c.a};
    }
    // Outside the target test on purpose of effect: the caption and other graphics of a disabled
    // control fade too, though they keep their hue.
    c.a *= 0.5f;
  }
  return c;
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Maps the unit square onto the rectangle: (0, 0) gives its origin and (1, 1) its far corner. For
// x = 10 and width = 200, a unit x of 0.25 gives 60.
Vec2 InRect(const Rect& rect, Vec2 unit) { return {rect.x + unit.x * rect.width, rect.y + unit.y * rect.height}; }

// A field may own several texts. The comparison with textComponent() keeps the caret to the one
// that shows the typed value. A null or different control makes the cast null, and so the result.
const engine::InputField* FocusedFieldShowing(const engine::Text& text) {
  const engine::Selectable* control = OwningControl(text);
  const auto* field = dynamic_cast<const engine::InputField*>(control);
  return field && field->textComponent() == &text && field->isFocused() ? field : nullptr;
}

BitmapFont::Align Horizontal(engine::TextAlignment a) {
  switch (a) {
    case engine::TextAlignment::UpperLeft:
    case engine::TextAlignment::MiddleLeft:
    case engine::TextAlignment::LowerLeft: return BitmapFont::Align::Left;
    case engine::TextAlignment::UpperRight:
    case engine::TextAlignment::MiddleRight:
    case engine::TextAlignment::LowerRight: return BitmapFont::Align::Right;
    default: return BitmapFont::Align::Center;
  }
}

// 0 top, 1 middle, 2 bottom.
int Vertical(engine::TextAlignment a) { return static_cast<int>(a) / 3; }

}  // namespace

// The caches and icon tables are held by reference, so they must outlive the painter.
UiPainter::UiPainter(SDL_Renderer* renderer, TextCache& texts, const SpriteIcons& icons, IconCache& iconTextures,
                     ModelIcons& modelIcons)
    : renderer_(renderer), texts_(texts), icons_(icons), iconTextures_(iconTextures), modelIcons_(modelIcons) {}

// The two casts decide the path; a graphic that is neither an image nor a text draws nothing.
void UiPainter::Draw(const engine::Graphic& graphic, const Rect& rect, const Affine2D& toScreen, double unscaledTime) {
  const Color color = StateColor(graphic);
  if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
    DrawImage(*image, color, rect, toScreen);
  } else if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
    DrawText(*text, color, rect, toScreen, unscaledTime);
  }
}

void UiPainter::Flush() {
  if (pending_.empty()) return;
  // The target is asked for only once there is something to draw, so an empty batch does not force
  // SDL to flush its queue.
  if (const PixelTarget* pixels = FlushedPixels()) {
    pending_.Draw(*pixels);
  } else {
    pending_.Submit(renderer_);
  }
  pending_.Clear();
}

// Returns null when no target is set, and callers take that as the sign to draw through SDL. Take
// the target from here before each direct write, since SDL commands may have been queued since the
// last one.
const PixelTarget* UiPainter::FlushedPixels() {
  if (pixels_) SDL_RenderFlush(renderer_);
  return pixels_;
}

void UiPainter::DrawFocusRing(const Rect& rect, const Affine2D& toScreen, float thickness) {
  static const Color kEdge = Color::Bytes(24, 22, 30);
  static const Color kBand = Color::Bytes(255, 214, 64);
  // The map may flip an axis, so the two mapped corners are sorted into a rectangle with positive
  // size.
  const Vec2 a = toScreen.Apply({rect.x, rect.y});
  const Vec2 b = toScreen.Apply({rect.xMax(), rect.yMax()});
  const Rect screen{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  // The ring is measured in screen pixels already, so its bars go through FillRect unmapped.
  const Affine2D identity{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
  // A frame of four bars `width` wide, `out` pixels outside the rectangle.
  auto frame = [&](float out, float width, const Color& color) {
    const Rect o{screen.x - out, screen.y - out, screen.width + 2 * out, screen.height + 2 * out};
    FillRect({o.x, o.y, o.width, width}, identity, color);
    FillRect({o.x, o.yMax() - width, o.width, width}, identity, color);
    // The side bars leave out the rows the top and bottom bars cover, so no corner is painted
    // twice.
    FillRect({o.x, o.y + width, width, o.height - 2 * width}, identity, color);
    FillRect({o.xMax() - width, o.y + width, width, o.height - 2 * width}, identity, color);
  };
  // With thickness 4 the edge is 1: the dark frame runs from 5 pixels outside to 1 inside, and the
  // band from 4 outside to the rectangle's border. That leaves one dark pixel showing on either
  // side of the band.
  const float edge = std::max(1.0f, std::round(thickness / 4));
  frame(thickness + edge, thickness + 2 * edge, kEdge);
  // Must follow the dark frame, which covers the band's area too.
  frame(thickness, thickness, kBand);
}

// Maps two opposite corners only, so the result is right just for maps that keep the rectangle
// upright. DrawImage and the caret check AxisAligned() before calling, and the focus ring passes
// the identity.
void UiPainter::FillRect(const Rect& local, const Affine2D& toScreen, const Color& color) {
  const SDL_Color c = ToSdlColor(color);
  if (c.a == 0) return;
  const Vec2 a = toScreen.Apply({local.x, local.y});
  const Vec2 b = toScreen.Apply({local.xMax(), local.yMax()});
  const SDL_FRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  if (r.w <= 0.0f || r.h <= 0.0f) return;
  // Shapes batched earlier belong underneath this rectangle.
  Flush();
  // Asked again even after Flush, which returns early on an empty batch and then leaves SDL's
  // queue untouched.
  if (const PixelTarget* pixels = FlushedPixels()) {
    const std::uint32_t word = pixels->Pack(c);
    // Whole pixels arrive as spans, which are overwritten when opaque and blended otherwise.
    // Pixels the rectangle covers in part are blended by their coverage, so fractional edges stay
    // smooth.
    ForEachRectCoverage(
        r.x, r.y, r.x + r.w, r.y + r.h, pixels->width(), pixels->height(),
        [&](int y, int x0, int x1) {
          if (c.a == 255) {
            pixels->FillSpan(y, x0, x1, word);
          } else {
            pixels->BlendSpan(y, x0, x1, c);
          }
        },
        [&](int y, int x, std::uint32_t coverage) { pixels->BlendPart(y, x, c, coverage); });
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &r);
  // Puts blending back for whatever is drawn next, since an opaque fill has just turned it off.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void UiPainter::DrawImage(const engine::Image& image, const Color& color, const Rect& rect, const Affine2D& toScreen) {
  if (color.a <= 0.0f || rect.width == 0.0f || rect.height == 0.0f) return;
  const FillClip::Fill fill = FillClip::Of(image);
  if (fill.amount <= 0.0f) return;
  // A model picture comes before the other sources. When BlitModel declines, the image goes on to
  // the shape tables and the plain rectangle below.
  if (const engine::ModelSprite* model = modelSprites_ ? modelSprites_->Find(image.sprite()) : nullptr) {
    if (BlitModel(*model, image.sprite(), fill, color, rect, toScreen)) return;
  }
  std::span<const UnitTriangle> shape =
      drawnSprites_ ? drawnSprites_->Find(image.sprite()) : std::span<const UnitTriangle>{};
  // Drawn sprites take precedence over the renderer's own icons of the same name. If neither has a
  // shape, the image is plain.
  if (shape.empty()) shape = icons_.Find(image.sprite());
  const bool plain = shape.empty();
  if (plain && toScreen.AxisAligned() && FillClip::KeepsRectangle(fill)) {
    // A plain rectangle is one fill call rather than two triangles.
    const Rect kept = FillClip::KeptRectangle(fill);
    // The kept part is in unit coordinates. Keeping x from 0 to 0.5 of a rectangle at x = 10 with
    // width 200 fills 10 to 110.
    const Vec2 lo = InRect(rect, {kept.x, kept.y});
    const Vec2 hi = InRect(rect, {kept.xMax(), kept.yMax()});
    FillRect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, toScreen, color);
  } else if (plain || !BlitIcon(shape, fill, color, rect, toScreen)) {
    if (plain) shape = icons_.PlainQuad();
    // `clipped_` is a reused buffer, so what the last shape left in it has to go first.
    clipped_.clear();
    FillClip::Apply(shape, fill, clipped_);
    AddTriangles(clipped_, color, rect, toScreen);
  }
  DrawShine(image, color, plain ? icons_.PlainQuad() : shape, rect, toScreen);
}

void UiPainter::AddTriangles(std::span<const UnitTriangle> triangles, const Color& color, const Rect& rect,
                             const Affine2D& toScreen) {
  // Marks where this shape starts in the shared batch, so the outline smoothing below is told
  // which triangles are new.
  const std::size_t first = pending_.size();
  for (const UnitTriangle& t : triangles) {
    const SDL_Color c = ToSdlColor(Multiply(color, t.color));
    pending_.Add(toScreen.Apply(InRect(rect, t.points[0])), toScreen.Apply(InRect(rect, t.points[1])),
                 toScreen.Apply(InRect(rect, t.points[2])), c);
  }
  // Has to wait until the whole shape is in, as an outline is known only from all its triangles.
  pending_.SmoothOutline(first);
}

void UiPainter::DrawShine(const engine::Image& image, const Color& color, std::span<const UnitTriangle> shape,
                          const Rect& rect, const Affine2D& toScreen) {
  const float width = image.MaterialFloat(kShineWidth);
  // An image without a shine ends here.
  if (width <= 0.0f) return;
  // A band leaning right, measured along (1, 0.5): 0 at the lower-left
  // corner, 1.5 at the upper-right. It enters wholly outside the image and
  // leaves wholly outside it as the time controller runs from 0 to 1.
  constexpr Vec2 kAcross{1.0f, 0.5f};
  constexpr float kSpan = 1.5f;
  const float t = engine::mathf::Clamp01(image.MaterialFloat(kShineTime));
  // For width 0.3 the centre runs from -0.3 to 1.8. The band then covers -0.45 to -0.15 at the
  // start and 1.65 to 1.95 at the end, both clear of the 0 to 1.5 the image spans.
  const float centre = -width + t * (kSpan + 2.0f * width);
  // The buffer can be reused here because AddTriangles has already moved the image's own triangles
  // into the batch. `shape` must not point into `clipped_`, or this would empty it.
  clipped_.clear();
  FillClip::Strip(shape, kAcross, centre - 0.5f * width, centre + 0.5f * width, clipped_);
  // Light over the image's own colour: white, as see-through as the image.
  AddTriangles(clipped_, {1.0f, 1.0f, 1.0f, kShineAlpha * color.a}, rect, toScreen);
}

bool UiPainter::BlitIcon(std::span<const UnitTriangle> icon, const FillClip::Fill& fill, const Color& color,
                         const Rect& rect, const Affine2D& toScreen) {
  // A cut-out texture shows a linear fill; a radial one needs the triangles.
  if (!FillClip::KeepsRectangle(fill)) return false;
  const bool rotated = !toScreen.AxisAligned();
  // Blit copies the whole texture when the map is rotated, so a partly filled icon has to be
  // clipped as triangles instead.
  if (rotated && fill.amount < 1.0f) return false;
  // The texture is requested at the size shown on screen, in whole pixels. A mirrored rectangle
  // has a negative width, hence the absolute value.
  const int width = static_cast<int>(std::lround(std::fabs(rect.width) * toScreen.ScaleX()));
  const int height = static_cast<int>(std::lround(std::fabs(rect.height) * toScreen.ScaleY()));
  const SDL_Color c = ToSdlColor(color);
  // The tint is in the texture: only the alpha is left to apply.
  return Blit(iconTextures_.Get(icon, width, height, c), {255, 255, 255, c.a}, fill, rect, toScreen);
}

// Unlike an icon, the picture is requested without a tint, so the full colour is applied when it
// is copied. `modelSprites_` is set here, because DrawImage found the model through it.
bool UiPainter::BlitModel(const engine::ModelSprite& model, const std::string& name, const FillClip::Fill& fill,
                          const Color& color, const Rect& rect, const Affine2D& toScreen) {
  if (!FillClip::KeepsRectangle(fill) || (!toScreen.AxisAligned() && fill.amount < 1.0f)) return false;
  const int width = static_cast<int>(std::lround(std::fabs(rect.width) * toScreen.ScaleX()));
  const int height = static_cast<int>(std::lround(std::fabs(rect.height) * toScreen.ScaleY()));
  // Reports success, so that DrawImage does not go on to draw a stand-alone shape for it.
  if (width <= 0 || height <= 0) return true;  // nothing to show
  return Blit(modelIcons_.Get(model, name, modelSprites_->version(), width, height), ToSdlColor(color), fill, rect,
              toScreen);
}

bool UiPainter::Blit(const IconCache::Icon& cached, SDL_Color mod, const FillClip::Fill& fill, const Rect& rect,
                     const Affine2D& toScreen) {
  SDL_Texture* texture = cached.texture;
  // The one case that returns false; from here on the image counts as drawn, even if nothing is
  // visible.
  if (!texture) return false;
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // On screen: the rectangle's size, which a picture made smaller than it
  // (cut to its largest side) is stretched to.
  const float shownWidth = std::fabs(rect.width) * toScreen.ScaleX();
  const float shownHeight = std::fabs(rect.height) * toScreen.ScaleY();
  const bool stretched = std::lround(shownWidth) != width || std::lround(shownHeight) != height;

  // The fill is measured from the bottom and the texture from the top, so the vertical start is
  // flipped. Keeping the lowest quarter of a 64 pixel high texture gives a source starting at row
  // 48, 16 rows high.
  const Rect kept = FillClip::KeptRectangle(fill);
  // The kept part in texture pixels (y down) and on screen.
  const SDL_Rect source{
      static_cast<int>(std::lround(kept.x * width)), static_cast<int>(std::lround((1.0f - kept.yMax()) * height)),
      static_cast<int>(std::lround(kept.width * width)), static_cast<int>(std::lround(kept.height * height))};
  // A fill too thin to reach one texture pixel shows nothing.
  if (source.w <= 0 || source.h <= 0) return true;
  Flush();
  // The modulation stays on the cached texture between copies, so it is set for each one.
  SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(texture, mod.a);
  // SDL turns the picture about the centre of `dst`, so that is laid out unrotated around the
  // mapped centre. The angle is the direction of the mapped x axis; with y down on screen it is
  // clockwise, as SDL expects.
  if (!toScreen.AxisAligned()) {
    const Vec2 centre = toScreen.Apply(InRect(rect, {0.5f, 0.5f}));
    const SDL_FRect dst{centre.x - 0.5f * shownWidth, centre.y - 0.5f * shownHeight, shownWidth, shownHeight};
    const double angle = std::atan2(toScreen.x.y, toScreen.x.x) * engine::mathf::kRadToDeg;
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    return true;
  }
  const Vec2 a = toScreen.Apply(InRect(rect, {kept.x, kept.y}));
  const Vec2 b = toScreen.Apply(InRect(rect, {kept.xMax(), kept.yMax()}));
  if (stretched) {
    const SDL_Rect dst{
        static_cast<int>(std::lround(std::min(a.x, b.x))), static_cast<int>(std::lround(std::min(a.y, b.y))),
        static_cast<int>(std::lround(std::fabs(b.x - a.x))), static_cast<int>(std::lround(std::fabs(b.y - a.y)))};
    // The scaled pixel blend takes no source rectangle, so a partial fill goes through SDL, which
    // does.
    if (cached.pixels && pixels_ && fill.amount >= 1.0f) {
      FlushedPixels()->BlendImageScaled(*cached.pixels, dst, mod);
    } else {
      SDL_RenderCopy(renderer_, texture, &source, &dst);
    }
    return true;
  }
  // Whole pixels, so an icon at its texture's size is a plain copy.
  const SDL_Rect dst{static_cast<int>(std::lround(std::min(a.x, b.x))),
                     static_cast<int>(std::lround(std::min(a.y, b.y))), source.w, source.h};
  if (cached.pixels && pixels_) {
    FlushedPixels()->BlendImage(*cached.pixels, source, dst.x, dst.y, mod);
    return true;
  }
  SDL_RenderCopy(renderer_, texture, &source, &dst);
  return true;
}

void UiPainter::DrawText(const engine::Text& text, const Color& color, const Rect& rect, const Affine2D& toScreen,
                         double unscaledTime) {
  const float scaleX = toScreen.ScaleX();
  const float scaleY = toScreen.ScaleY();
  // Also guards the divisions by scaleX further down.
  if (color.a <= 0.0f || scaleX <= 0.0f) return;
  // Laid out in canvas units when the text or its box changes; the lines
  // come broken, so the rendering only follows them.
  const engine::TextLayout& layout = text.Layout({rect.width, rect.height}, texts_.metrics());
  const float pixels = static_cast<float>(layout.fontSize) * scaleY;
  if (pixels < 1.0f) return;
  const int renderSize = TextCache::QuantizedSize(pixels);
  // The texture is rendered at a size from TextCache and stretched by this factor to the exact
  // one. If 33 pixels were rendered at 32, the factor would be 1.03125.
  const float drawScale = pixels / static_cast<float>(renderSize);
  const BitmapFont::Align align = Horizontal(text.alignment());
  const TextCache::Texture rendered =
      texts_.Get(layout.lines, renderSize, 0, text.bold() ? TextWeight::Bold : TextWeight::Regular, align);

  // The text's size and place in local units.
  const float width = static_cast<float>(rendered.width) * drawScale / scaleX;
  // With no texture, as there may be for an empty field, the height falls back to 1.2 font sizes,
  // so the caret still gets a sensible place.
  const float height = rendered.texture ? static_cast<float>(rendered.height) * drawScale / scaleY
                                        : static_cast<float>(layout.fontSize) * 1.2f;
  const float left = align == BitmapFont::Align::Left     ? rect.x
                     : align == BitmapFont::Align::Center ? rect.x + 0.5f * (rect.width - width)
                                                          : rect.xMax() - width;
  const int vertical = Vertical(text.alignment());
  // Local y points up, so `top` is the text's upper edge and its body extends below. Centring a
  // text 20 high in a box from 0 to 40 gives a top of 30, so it covers 10 to 30.
  const float top = vertical == 0   ? rect.yMax()
                    : vertical == 1 ? rect.y + 0.5f * (rect.height + height)
                                    : rect.y + height;

  if (rendered.texture) {
    // Only the centre goes through the map; the size is already in screen pixels. The same
    // rectangle therefore serves upright and rotated text.
    const Vec2 centre = toScreen.Apply({left + 0.5f * width, top - 0.5f * height});
    const float w = static_cast<float>(rendered.width) * drawScale;
    const float h = static_cast<float>(rendered.height) * drawScale;
    SDL_FRect dst{centre.x - 0.5f * w, centre.y - 0.5f * h, w, h};
    const SDL_Color c = ToSdlColor(color);
    Flush();
    const float angle = std::atan2(toScreen.x.y, toScreen.x.x) * engine::mathf::kRadToDeg;
    // True when the wanted size rounds to the rendered one: 32.3 pixels with a 32 pixel texture is
    // copied unstretched, for sharp glyphs.
    const bool unscaled = renderSize == static_cast<int>(pixels + 0.5f);
    // Direct blending cannot rotate, so it needs an angle of practically zero as well as a pixel
    // target and a pixel copy of the text.
    if (std::fabs(angle) < 0.01f && rendered.pixels && pixels_) {
      if (unscaled) {
        FlushedPixels()->BlendImage(*rendered.pixels, {0, 0, rendered.width, rendered.height},
                                    static_cast<int>(std::round(dst.x)), static_cast<int>(std::round(dst.y)), c);
      } else {
        // A text between its rendered sizes (a caption pulsing or growing
        // in) is stretched here as SDL would stretch it, nearest pixel,
        // without SDL's scratch copy of the texture each frame.
        FlushedPixels()->BlendImageScaled(*rendered.pixels,
                                          {static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                                           static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))},
                                          c);
      }
    } else if (std::fabs(angle) < 0.01f) {
      SDL_SetTextureColorMod(rendered.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(rendered.texture, c.a);
      if (unscaled) {
        // Unscaled: whole pixels keep the glyphs crisp.
        dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(rendered.width),
               static_cast<float>(rendered.height)};
      }
      SDL_RenderCopyF(renderer_, rendered.texture, nullptr, &dst);
    } else {
      SDL_SetTextureColorMod(rendered.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(rendered.texture, c.a);
      SDL_RenderCopyExF(renderer_, rendered.texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    }
    ++textsDrawn_;
  }

  // Lit for the first half of every second. It sits outside the texture test, so a focused field
  // with nothing to render can still show it.
  if (FocusedFieldShowing(text) && std::fmod(unscaledTime, 1.0) < 0.5 && toScreen.AxisAligned()) {
    // At least two screen pixels wide: at scale 0.5 and font size 20 that is max(4, 1.2) = 4 local
    // units.
    const float caretWidth = std::max(2.0f / scaleX, 0.06f * static_cast<float>(layout.fontSize));
    const float caretHeight = static_cast<float>(layout.fontSize) * 1.1f;
    const float middle = top - 0.5f * height;
    // Leaves a gap of one caret width after the text, and takes the text's colour, including its
    // dimming.
    FillRect({left + width + caretWidth, middle - 0.5f * caretHeight, caretWidth, caretHeight}, toScreen, color);
  }
}

}  // namespace platform
