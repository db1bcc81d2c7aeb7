/*
 * Samples a Catmull-Rom curve into a table of running chord lengths, then answers distance queries
 * by searching that table and evaluating the curve between the two samples found. Points, table
 * and resolution must change together, because a sample's index alone tells its segment and u.
 * With fewer than two waypoints the table stays empty and a query returns before reading it.
 */
#include "engine/tween/catmull_rom_path.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CatmullRomPath::Build(std::span<const Vec3> waypoints, int resolution) {
  points_.assign(waypoints.begin(), waypoints.end());
  lengths_.clear();
  resolution_ = std::max(1, resolution);
  if (points_.size() < 2) return;

  const std::size_t segments = points_.size() - 1;
  lengths_.reserve(segments * static_cast<std::size_t>(resolution_) + 1);
  lengths_.push_back(0.0f);
  Vec3 previous = points_[0];
  float total = 0.0f;
  for (std::size_t s = 0; s < segments; ++s) {
    for (int k = 1; k <= resolution_; ++k) {
      // The segment's last sample is its end waypoint, taken as is so the
      // table's boundaries sit exactly on the waypoints.
      const Vec3 p = k == resolution_ ? points_[s + 1] : Evaluate(s, static_cast<float>(k) / resolution_);
      total += Distance(previous, p);
      lengths_.push_back(total);
      previous = p;
    }
  }
}

void CatmullRomPath::Clear() {
  points_.clear();
  lengths_.clear();
}

Vec3 CatmullRomPath::Evaluate(std::size_t segment, float u) const {
  const std::size_t last = points_.size() - 1;
  const Vec3& p1 = points_[segment];
  const Vec3& p2 = points_[segment + 1];
  // With just two waypoints at x = 0 and 10, p0 is -10 and p3 is 20, so the u2 and u3 terms cancel
  // and x = 10u.
  const Vec3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
  const Vec3 p3 = segment + 1 < last ? points_[segment + 2] : p2 * 2.0f - p1;
  const float u2 = u * u;
  const float u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

Vec3 CatmullRomPath::PointAtDistance(float d) const {
  if (empty()) return Vec3{};
  const float total = length();
  if (!(d > 0.0f)) return points_.front();  // also NaN
  if (d >= total) return points_.back();

  // First sample at or beyond d; samples are non-decreasing in distance.
  const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
  // Here 0 < d < total, so the search lands past the first entry and before the end, which keeps k
  // - 1 valid.
  const std::size_t k = static_cast<std::size_t>(it - lengths_.begin());
  const std::size_t res = static_cast<std::size_t>(resolution_);
  if (*it == d && k % res == 0) return points_[k / res];
  const float before = lengths_[k - 1];
  const float span = *it - before;
  const float frac = span > 0.0f ? (d - before) / span : 1.0f;
  // Sample k - 1 + frac, in segment and u.
  const std::size_t segment = (k - 1) / res;
  // At resolution 10, k = 14 and frac = 0.5 give segment 1 and u = (3 + 0.5) / 10 = 0.35.
  const float u = (static_cast<float>((k - 1) % res) + frac) / static_cast<float>(res);
  return Evaluate(segment, u);
}

}  // namespace engine
