#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/vec3.h"

namespace engine {

// A Catmull-Rom curve through every waypoint, in full 3D, walked by distance:
// an arc-length table (resolution samples per segment) turns a distance along
// the curve into a point, so equal steps of distance are equal steps along the
// curve whatever the spacing of the waypoints.
//
//   CatmullRomPath path;
//   path.Build(waypoints, 10);
//   Vec3 p = path.PointAtFraction(0.5f);  // halfway along the curve
//
// The first and last segments take mirrored neighbours (2*P0 - P1 and its
// twin at the end), so a straight, evenly spaced path is walked at constant
// speed exactly and has no bulge at its ends.
class CatmullRomPath {
 public:
  // Replaces the path. Needs at least two waypoints; with fewer the path is
  // empty. resolution is clamped to at least 1. Reuses its storage, so
  // rebuilding a path of the same size does not allocate.
  void Build(std::span<const Vec3> waypoints, int resolution);
  void Clear();

  bool empty() const { return points_.size() < 2; }
  std::size_t waypointCount() const { return points_.size(); }
  const Vec3& waypoint(std::size_t i) const { return points_[i]; }
  // Length of the sampled curve (the sum of the table's chords).
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // Distance along the curve at which waypoint i is reached.
  float DistanceAtWaypoint(std::size_t i) const { return lengths_[i * static_cast<std::size_t>(resolution_)]; }

  // The point at distance d along the curve, d clamped to [0, length()]. A
  // distance that is exactly a waypoint's gives that waypoint exactly. Empty
  // path: the zero vector.
  Vec3 PointAtDistance(float d) const;
  Vec3 PointAtFraction(float f) const { return PointAtDistance(f * length()); }

 private:
  // The curve on segment `segment` (from waypoint segment to segment + 1) at u in [0, 1].
  Vec3 Evaluate(std::size_t segment, float u) const;

  std::vector<Vec3> points_;
  // lengths_[k]: distance along the curve at sample k, where sample k lies on
  // segment k / resolution_ at u = (k % resolution_) / resolution_; the last
  // entry is the end of the path.
  std::vector<float> lengths_;
  int resolution_ = 1;
};

}  // namespace engine
