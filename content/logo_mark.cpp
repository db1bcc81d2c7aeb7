#include "content/logo_mark.h"

#include <cmath>
#include <vector>

#include "content/ui_style.h"
#include "platform/render/sketch.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;
using platform::sketch::kTau;
using platform::sketch::Polar;

// The badge's corner radius, and the moor's edge: flat at the sides, where it
// meets the badge's straight edges, and rising to a low hill in the middle.
constexpr float kCorner = 0.2f;
constexpr float kMoorSide = 0.3f;
constexpr float kMoorTop = 0.4f;

const Color kMoor = Color::Bytes(78, 140, 70);
const Color kPebble = Color::Bytes(206, 200, 184);
const Color kPebbleShade = Color::Bytes(160, 154, 140);
const Color kBomb = Color::Bytes(36, 38, 48);
const Color kRim = Color::Bytes(84, 100, 150);
const Color kShine = Color::Bytes(112, 118, 136);
const Color kFuseCap = Color::Bytes(92, 94, 108);
const Color kFuse = Color::Bytes(176, 134, 82);

// The moor: the badge's lower part, its top a circular arc through the two
// sides at kMoorSide that peaks at kMoorTop.
void DrawMoor(platform::Sketch& s, Color color) {
  const float q = 0.25f * kTau;
  s.Sector({kCorner, kCorner}, kCorner, 2 * q, 3 * q, color, 12);
  s.Sector({1.0f - kCorner, kCorner}, kCorner, 3 * q, 4 * q, color, 12);
  s.Rect(kCorner, 0.0f, 1.0f - kCorner, kCorner, color);
  s.Rect(0.0f, kCorner, 1.0f, kMoorSide, color);
  // The arc's circle: through (0, side) and (1, side), topping at (0.5, top).
  const float rise = kMoorTop - kMoorSide;
  const float radius = (0.25f + rise * rise) / (2.0f * rise);
  const Vec2 centre{0.5f, kMoorTop - radius};
  const float half = std::asin(0.5f / radius);
  const Vec2 chordMiddle{0.5f, kMoorSide};
  constexpr int kSteps = 24;
  for (int i = 0; i < kSteps; ++i) {
    const float a0 = q - half + 2.0f * half * static_cast<float>(i) / kSteps;
    const float a1 = q - half + 2.0f * half * static_cast<float>(i + 1) / kSteps;
    s.Triangle(chordMiddle, Polar(centre, radius, a0), Polar(centre, radius, a1), color);
  }
}

void DrawPebble(platform::Sketch& s, Vec2 at, float size) {
  s.Disc({at.x + 0.15f * size, at.y - 0.2f * size}, size, kPebbleShade, 20);
  s.Disc(at, size, kPebble, 20);
}

std::vector<platform::UnitTriangle> Draw() {
  std::vector<platform::UnitTriangle> out;
  platform::Sketch s(out);
  s.RoundedRect(0.0f, 0.0f, 1.0f, 1.0f, kCorner, ui::palette::kLoadingBackdrop, 16);
  DrawMoor(s, kMoor);
  DrawPebble(s, {0.2f, 0.2f}, 0.05f);
  DrawPebble(s, {0.8f, 0.24f}, 0.06f);
  DrawPebble(s, {0.68f, 0.13f}, 0.035f);

  // The bomb rests on the hill.
  const Vec2 bomb{0.46f, 0.49f};
  const float r = 0.22f;
  // A pale rim keeps the dark bomb apart from the dark sky at small sizes.
  s.Disc(bomb, r + 0.025f, kRim, 48);
  s.Disc(bomb, r, kBomb, 48);
  s.Disc({bomb.x - 0.08f, bomb.y + 0.08f}, 0.055f, kShine, 20);
  // The fuse's cap on its shoulder, the fuse bending up to the spark.
  const Vec2 cap = Polar(bomb, r, 0.16f * kTau);
  s.Quad(Polar(cap, 0.055f, 0.41f * kTau), Polar(cap, 0.055f, -0.09f * kTau),
         Polar(Polar(cap, 0.055f, -0.09f * kTau), 0.08f, 0.16f * kTau),
         Polar(Polar(cap, 0.055f, 0.41f * kTau), 0.08f, 0.16f * kTau), kFuseCap);
  const Vec2 fuseStart = Polar(cap, 0.07f, 0.16f * kTau);
  const Vec2 bend{fuseStart.x + 0.08f, fuseStart.y + 0.06f};
  const Vec2 spark{bend.x + 0.1f, bend.y + 0.01f};
  s.Bar(fuseStart, bend, 0.035f, kFuse);
  s.Bar(bend, spark, 0.035f, kFuse);
  s.Disc(bend, 0.0175f, kFuse, 10);
  s.Star(spark, 0.045f, 0.11f, 6, ui::palette::kFire);
  s.Star(spark, 0.025f, 0.06f, 6, ui::palette::kBarFill, 0.3f * kTau);
  return out;
}

}  // namespace

std::span<const platform::UnitTriangle> LogoMark() {
  static const std::vector<platform::UnitTriangle> mark = Draw();
  return mark;
}

}  // namespace content
