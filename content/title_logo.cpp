/*
 * Assembles the title logo from a plate, a mark and stacked copies of the game's name, with each
 * measure derived from the one width passed in. The mark's drawing has to be registered under its
 * sprite name, which the logo refers to only by that name.
 */
#include "content/title_logo.h"

#include <algorithm>
#include <cmath>

#include "content/app_identity.h"
#include "content/logo_mark.h"
#include "content/ui_style.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/text.h"
#include "platform/render/drawn_sprites.h"

namespace content {

namespace {

// Shares of the logo's width: where the plate starts behind the mark, the
// mark's side, and the middle of the letters.
constexpr float kPlateFrom = 0.14f;
// Wider than the logo is tall (0.37 against a third of the width), so the mark stands slightly
// over the plate's top and bottom edges.
constexpr float kMarkSide = 0.37f;
constexpr float kLettersAt = 0.665f;
constexpr float kLetterSize = 0.092f;

}  // namespace

engine::SceneObject& BuildTitleLogo(engine::Runtime& rt, engine::SceneObject& parent, const ui::Anchor& anchor,
                                    engine::Vec2 position, float width) {
  const engine::Vec2 size{width, width / 3.0f};
  engine::SceneObject& logo = ui::Element(rt, parent, "TitleLogo", anchor, position, size);
  const engine::Vec2 plateSize{(1.0f - kPlateFrom) * width, size.y};
  engine::SceneObject& plate = ui::Element(rt, logo, "Plate", ui::kLeftMiddle, {kPlateFrom * width, 0.0f}, plateSize);
  ui::AddImage(plate, ui::sprite::kLogo, ui::palette::kPaper, false);
  ui::AddImage(ui::Element(rt, logo, "Mark", ui::kLeftMiddle, {0.0f, 0.0f}, {kMarkSide * width, kMarkSide * width}),
               ui::sprite::kMark, ui::palette::kPaper, false);

  const int fontSize = static_cast<int>(std::lround(kLetterSize * width));
  // Captions are placed from the logo's centre, so the share counted from the left edge loses a
  // half: at width 600 the letters sit 99 units right of centre and 4 above it.
  const engine::Vec2 letters{(kLettersAt - 0.5f) * width, 0.02f * size.y};
  const engine::Vec2 box = size;  // as wide as the logo, so the name never wraps
  // Grows with the logo but stays at least 2 units: width 600 gives 2.4, and widths below 500 get
  // the minimum.
  const float outline = std::max(2.0f, 0.004f * width);
  auto layer = [&](const char* name, engine::Vec2 offset, const engine::Color& colour) {
    // The game's name is the same in every language.
    ui::Caption(rt, logo, name, letters + offset, box, nullptr, fontSize, colour).SetText(kProductName);
  };
  layer("Shadow", {0.6f * outline, -2.2f * outline}, ui::palette::kTitleShadow);
  // Eight copies shifted around the centre form the outline; the diagonal steps use 0.7, close to
  // 1/√2, so the ring is about equally thick in every direction.
  for (const engine::Vec2 d :
       {engine::Vec2{-1, 0}, engine::Vec2{1, 0}, engine::Vec2{0, -1}, engine::Vec2{0, 1}, engine::Vec2{-0.7f, -0.7f},
        engine::Vec2{0.7f, -0.7f}, engine::Vec2{-0.7f, 0.7f}, engine::Vec2{0.7f, 0.7f}}) {
    layer("Outline", d * outline, ui::palette::kTitleOutline);
  }
  layer("Letters", {}, ui::palette::kTitleLetters);
  return logo;
}

void RegisterTitleSprites(engine::Runtime& rt) {
  platform::DrawnSprites::Of(rt).Register(ui::sprite::kMark, LogoMark());
}

}  // namespace content
