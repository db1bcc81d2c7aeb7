#include "platform/render/guard_band.h"

#include <algorithm>

namespace platform {

namespace {

struct Edge {
  bool vertical;  // a limit on x (else on y)
  float limit;
  float sign;  // +1 keeps coordinates >= limit, -1 keeps <= limit
};

float Coordinate(const Edge& e, engine::Vec2 p) { return e.vertical ? p.x : p.y; }
bool Inside(const Edge& e, engine::Vec2 p) { return (Coordinate(e, p) - e.limit) * e.sign >= 0.0f; }

// Where the segment from `in` (inside) to `out` crosses the limit.
engine::Vec2 Crossing(const Edge& e, engine::Vec2 in, engine::Vec2 out) {
  return in + (out - in) * ((e.limit - Coordinate(e, in)) / (Coordinate(e, out) - Coordinate(e, in)));
}

}  // namespace

int GuardBand::Clip(engine::Vec2 (&points)[12], int count, std::uint32_t& edges) const {
  const Edge limits[] = {{true, -width, 1}, {true, 2 * width, -1}, {false, -height, 1}, {false, 2 * height, -1}};
  for (const Edge& e : limits) {
    engine::Vec2 kept[12];
    std::uint32_t keptEdges = 0;
    int keptCount = 0;
    // Each edge adds at most one point to a convex polygon; the bound only
    // guards against a malformed input.
    for (int i = 0; i < count && keptCount < 11; ++i) {
      const engine::Vec2 a = points[i];
      const engine::Vec2 b = points[(i + 1) % count];
      const std::uint32_t kind = (edges >> (2 * i)) & 3u;
      const bool aIn = Inside(e, a), bIn = Inside(e, b);
      if (aIn) {
        keptEdges |= kind << (2 * keptCount);
        kept[keptCount++] = a;
      }
      if (aIn != bIn) {
        // Leaving, the next edge runs along the cut; entering, along a to b.
        if (!aIn) keptEdges |= kind << (2 * keptCount);
        kept[keptCount++] = aIn ? Crossing(e, a, b) : Crossing(e, b, a);
      }
    }
    if (keptCount < 3) return 0;
    count = keptCount;
    edges = keptEdges;
    std::copy(kept, kept + count, points);
  }
  return count;
}

}  // namespace platform
