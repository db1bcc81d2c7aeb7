#pragma once

#include <cmath>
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
  void Disc(engine::Vec2 centre, float radius, engine::Color color, int segments = 32) {
    Sector(centre, radius, 0.0f, sketch::kTau, color, segments);
  }
  void Sector(engine::Vec2 centre, float radius, float from, float to, engine::Color color, int segments) {
    for (int i = 0; i < segments; ++i) {
      const float a0 = from + (to - from) * static_cast<float>(i) / segments;
      const float a1 = from + (to - from) * static_cast<float>(i + 1) / segments;
      Triangle(centre, sketch::Polar(centre, radius, a0), sketch::Polar(centre, radius, a1), color);
    }
  }
  void Ring(engine::Vec2 centre, float inner, float outer, engine::Color color, int segments = 32) {
    for (int i = 0; i < segments; ++i) {
      const float a0 = sketch::kTau * static_cast<float>(i) / segments;
      const float a1 = sketch::kTau * static_cast<float>(i + 1) / segments;
      Quad(sketch::Polar(centre, inner, a0), sketch::Polar(centre, outer, a0), sketch::Polar(centre, outer, a1),
           sketch::Polar(centre, inner, a1), color);
    }
  }
  // `segments` a corner: more for a shape drawn large.
  void RoundedRect(float x0, float y0, float x1, float y1, float radius, engine::Color color, int segments = 6) {
    Rect(x0 + radius, y0, x1 - radius, y1, color);
    Rect(x0, y0 + radius, x0 + radius, y1 - radius, color);
    Rect(x1 - radius, y0 + radius, x1, y1 - radius, color);
    const float q = 0.25f * sketch::kTau;
    Sector({x0 + radius, y0 + radius}, radius, 2 * q, 3 * q, color, segments);
    Sector({x1 - radius, y0 + radius}, radius, 3 * q, 4 * q, color, segments);
    Sector({x1 - radius, y1 - radius}, radius, 0, q, color, segments);
    Sector({x0 + radius, y1 - radius}, radius, q, 2 * q, color, segments);
  }
  // An arc of an ellipse of radii rx and ry, as a fan from its centre: round
  // shapes on a picture stretched wider than tall.
  void Ellipse(engine::Vec2 centre, float rx, float ry, engine::Color color, float from = 0.0f, float to = sketch::kTau,
               int segments = 32) {
    auto at = [&](float a) { return engine::Vec2{centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)}; };
    for (int i = 0; i < segments; ++i) {
      Triangle(centre, at(from + (to - from) * static_cast<float>(i) / segments),
               at(from + (to - from) * static_cast<float>(i + 1) / segments), color);
    }
  }
  // A rectangle whose corners are quarters of an ellipse of radii rx and ry.
  void RoundedRect(float x0, float y0, float x1, float y1, float rx, float ry, engine::Color color, int segments) {
    Rect(x0 + rx, y0, x1 - rx, y1, color);
    Rect(x0, y0 + ry, x0 + rx, y1 - ry, color);
    Rect(x1 - rx, y0 + ry, x1, y1 - ry, color);
    const float q = 0.25f * sketch::kTau;
    Ellipse({x0 + rx, y0 + ry}, rx, ry, color, 2 * q, 3 * q, segments);
    Ellipse({x1 - rx, y0 + ry}, rx, ry, color, 3 * q, 4 * q, segments);
    Ellipse({x1 - rx, y1 - ry}, rx, ry, color, 0, q, segments);
    Ellipse({x0 + rx, y1 - ry}, rx, ry, color, q, 2 * q, segments);
  }
  // A star or a gear rim: `points` tips alternating between two radii.
  void Star(engine::Vec2 centre, float inner, float outer, int points, engine::Color color,
            float turn = 0.25f * sketch::kTau) {
    for (int i = 0; i < 2 * points; ++i) {
      const float a0 = turn + sketch::kTau * static_cast<float>(i) / (2 * points);
      const float a1 = turn + sketch::kTau * static_cast<float>(i + 1) / (2 * points);
      const float r0 = i % 2 == 0 ? outer : inner;
      const float r1 = i % 2 == 0 ? inner : outer;
      Triangle(centre, sketch::Polar(centre, r0, a0), sketch::Polar(centre, r1, a1), color);
    }
  }

 private:
  std::vector<UnitTriangle>& out_;
};

}  // namespace platform
