#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec3.h"
#include "engine/scene/component.h"

namespace engine {

// A polyline through points given in world space (the object's transform does
// not move them), drawn with a width and a colour, solid or dashed. No points:
// nothing drawn.
class LineRenderer final : public Component {
 public:
  // Replaces every point.
  void SetPositions(std::span<const Vec3> points) {
    points_.assign(points.begin(), points.end());
    ++revision_;
  }
  // Replaces every point with those in `points`, handing the previous ones
  // back in it: a caller that draws every frame keeps reusing two buffers and
  // copies nothing.
  void SwapPositions(std::vector<Vec3>& points) {
    points_.swap(points);
    ++revision_;
  }
  // Counts the calls that replaced the points, so whoever set them can tell
  // whether they are still its own.
  std::uint64_t revision() const { return revision_; }
  std::size_t positionCount() const { return points_.size(); }
  // Point i; out of range it logs and returns the zero vector.
  Vec3 GetPosition(std::size_t i) const;
  std::span<const Vec3> positions() const { return points_; }

  float width() const { return width_; }
  void SetWidth(float width) { width_ = width; }
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  // Dashes of `dash` world units with gaps of `gap` between them, measured
  // along the line from its first point, which starts a dash. Either length
  // not positive (or not finite) draws it solid again.
  void SetDashes(float dash, float gap);
  bool dashed() const { return dash_ > 0.0f; }
  float dashLength() const { return dash_; }
  float gapLength() const { return gap_; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::vector<Vec3> points_;
  std::uint64_t revision_ = 0;
  float width_ = 0.1f;
  Color color_ = Color::White();
  float dash_ = 0.0f;
  float gap_ = 0.0f;
};

}  // namespace engine
