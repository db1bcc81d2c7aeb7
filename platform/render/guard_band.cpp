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

}  // namespace

int GuardBand::Clip(engine::Vec2 (&points)[12], int count) const {
  const Edge edges[] = {{true, -width, 1}, {true, 2 * width, -1}, {false, -height, 1}, {false, 2 * height, -1}};
  for (const Edge& e : edges) {
    engine::Vec2 kept[12];
    int keptCount = 0;
    // Each edge adds at most one point to a convex polygon; the bound only
    // guards against a malformed input.
    for (int i = 0; i < count && keptCount < 11; ++i) {
      const engine::Vec2 a = points[i];
      const engine::Vec2 b = points[(i + 1) % count];
      if (Inside(e, a)) kept[keptCount++] = a;
      if (Inside(e, a) != Inside(e, b)) {
        kept[keptCount++] = a + (b - a) * ((e.limit - Coordinate(e, a)) / (Coordinate(e, b) - Coordinate(e, a)));
      }
    }
    if (keptCount < 3) return 0;
    count = keptCount;
    std::copy(kept, kept + count, points);
  }
  return count;
}

bool GuardBand::Clip(engine::Vec2& a, engine::Vec2& b) const {
  const Edge edges[] = {{true, -width, 1}, {true, 2 * width, -1}, {false, -height, 1}, {false, 2 * height, -1}};
  for (const Edge& e : edges) {
    const bool aIn = Inside(e, a);
    const bool bIn = Inside(e, b);
    if (!aIn && !bIn) return false;
    if (aIn == bIn) continue;
    const engine::Vec2 cut = a + (b - a) * ((e.limit - Coordinate(e, a)) / (Coordinate(e, b) - Coordinate(e, a)));
    (aIn ? b : a) = cut;
  }
  return true;
}

}  // namespace platform
