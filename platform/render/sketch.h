#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/vec2.h"
#include "platform/render/fill_clip.h"

// Flat shapes drawn as triangles in an image's unit square ((0, 0) lower
// left, (1, 1) upper right, y up): how the built-in sprites and the game's
// mark are drawn.
//
//   std::vector<UnitTriangle> icon;
//   Sketch s(icon);
//   s.Disc({0.5f, 0.5f}, 0.4f, engine::Color::Bytes(255, 200, 50));
namespace platform {

namespace sketch {

inline constexpr float kTau = 2.0f * engine::mathf::kPi;

inline engine::Vec2 Polar(engine::Vec2 centre, float radius, float angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

}  // namespace sketch

// Appends shapes to one icon. Later shapes draw over earlier ones.
class Sketch {
 public:
  explicit Sketch(std::vector<UnitTriangle>& out) : out_(out) {}

  void Triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color color) {
    out_.push_back({{a, b, c}, color});
  }
  void Quad(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, engine::Color color) {
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
  }
  void Rect(float x0, float y0, float x1, float y1, engine::Color color) {
    Quad({x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, color);
  }
  // A bar of `width` from a to b.
  void Bar(engine::Vec2 a, engine::Vec2 b, float width, engine::Color color) {
    const engine::Vec2 d = b - a;
    const float length = d.Length();
    if (length <= 0.0f) return;
    const engine::Vec2 n{-d.y / length * 0.5f * width, d.x / length * 0.5f * width};
    Quad(a + n, b + n, b - n, a - n, color);
  }
  // Shapes made of several triangles give each shared corner one value, so
  // the triangles meet exactly (a full turn ends on the very point it began
  // at): the renderer draws a shape's outline smooth and the lines inside it
  // hard, which only holds where the inside lines match.
  void Disc(engine::Vec2 centre, float radius, engine::Color color, int segments = 32) {
    Sector(centre, radius, 0.0f, sketch::kTau, color, segments);
  }
  void Sector(engine::Vec2 centre, float radius, float from, float to, engine::Color color, int segments) {
    const engine::Vec2 first = sketch::Polar(centre, radius, from);
    engine::Vec2 previous = first;
    for (int i = 1; i <= segments; ++i) {
      const engine::Vec2 next =
          i == segments && to - from >= sketch::kTau
              ? first
              : sketch::Polar(centre, radius, from + (to - from) * static_cast<float>(i) / segments);
      Triangle(centre, previous, next, color);
      previous = next;
    }
  }
  void Ring(engine::Vec2 centre, float inner, float outer, engine::Color color, int segments = 32) {
    for (int i = 0; i < segments; ++i) {
      const float a0 = sketch::kTau * static_cast<float>(i) / segments;
      const float a1 = sketch::kTau * static_cast<float>((i + 1) % segments) / segments;
      Quad(sketch::Polar(centre, inner, a0), sketch::Polar(centre, outer, a0), sketch::Polar(centre, outer, a1),
           sketch::Polar(centre, inner, a1), color);
    }
  }
  // A fan from the middle around the outline: four quarter circles of
  // `segments` each (more for a shape drawn large), joined by the sides.
  void RoundedRect(float x0, float y0, float x1, float y1, float radius, engine::Color color, int segments = 6) {
    RoundedRect(x0, y0, x1, y1, radius, radius, color, segments);
  }
  // An arc of an ellipse of radii rx and ry, as a fan from its centre: round
  // shapes on a picture stretched wider than tall.
  void Ellipse(engine::Vec2 centre, float rx, float ry, engine::Color color, float from = 0.0f, float to = sketch::kTau,
               int segments = 32) {
    auto at = [&](int i) {
      if (i == segments && to - from >= sketch::kTau) i = 0;
      const float a = from + (to - from) * static_cast<float>(i) / segments;
      return engine::Vec2{centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)};
    };
    for (int i = 0; i < segments; ++i) Triangle(centre, at(i), at(i + 1), color);
  }
  // A rectangle whose corners are quarters of an ellipse of radii rx and ry,
  // as one fan like the round-cornered one.
  void RoundedRect(float x0, float y0, float x1, float y1, float rx, float ry, engine::Color color, int segments) {
    const float q = 0.25f * sketch::kTau;
    const engine::Vec2 corners[] = {{x1 - rx, y0 + ry}, {x1 - rx, y1 - ry}, {x0 + rx, y1 - ry}, {x0 + rx, y0 + ry}};
    std::vector<engine::Vec2> rim;
    rim.reserve(static_cast<std::size_t>(4 * (segments + 1)));
    for (int k = 0; k < 4; ++k) {
      for (int i = 0; i <= segments; ++i) {
        const float a = (static_cast<float>(k) - 1.0f + static_cast<float>(i) / static_cast<float>(segments)) * q;
        rim.push_back({corners[k].x + rx * std::cos(a), corners[k].y + ry * std::sin(a)});
      }
    }
    const engine::Vec2 middle{0.5f * (x0 + x1), 0.5f * (y0 + y1)};
    for (std::size_t i = 0; i < rim.size(); ++i) Triangle(middle, rim[i], rim[(i + 1) % rim.size()], color);
  }
  // A star or a gear rim: `points` tips alternating between two radii.
  void Star(engine::Vec2 centre, float inner, float outer, int points, engine::Color color,
            float turn = 0.25f * sketch::kTau) {
    auto tip = [&](int i) {
      const float angle = turn + sketch::kTau * static_cast<float>(i % (2 * points)) / (2 * points);
      return sketch::Polar(centre, i % 2 == 0 ? outer : inner, angle);
    };
    for (int i = 0; i < 2 * points; ++i) Triangle(centre, tip(i), tip(i + 1), color);
  }

 private:
  std::vector<UnitTriangle>& out_;
};

}  // namespace platform
