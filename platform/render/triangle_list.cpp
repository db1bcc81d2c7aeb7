#include "platform/render/triangle_list.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <tuple>

#include "platform/render/coverage_mask.h"
#include "platform/render/pixel_target.h"

namespace platform {

namespace {

// Resizes with room to spare: the sizes move a little every frame, and
// growing by exactly what is needed would allocate again at each new peak.
// A game scene's list holds a few thousand triangles, the aiming curve's
// several hundred; starting there saves the first frames their growth.
constexpr std::size_t kSceneRoom = 4096;
// What a band notes, per column of the picture, at most in a busy scene
// (about four; the rest is to spare).
constexpr std::size_t kNotedPerColumn = 8;

template <class Vector>
void ResizeWithRoom(Vector& v, std::size_t n) {
  if (n > v.capacity()) v.reserve(std::max(2 * n, kSceneRoom));
  v.resize(n);
}

// The strip AddPolygon describes: emit(a, b, c, edges) for each triangle,
// its edges' kinds from the polygon's where they lie along its sides.
template <class Emit>
void ForEachStripTriangle(const engine::Vec2* p, int n, PolygonEdges edges, Emit&& emit) {
  if (n < 3) return;
  auto kinds = [&](int a, int b, int c) {
    const int corners[3] = {a, b, c};
    EdgeMask mask = kHardEdges;
    for (int e = 0; e < 3; ++e) {
      const int u = corners[e], v = corners[(e + 1) % 3];
      if (v == (u + 1) % n) mask |= AsTriangleEdge(edges, u, e);
      if (u == (v + 1) % n) mask |= AsTriangleEdge(edges, v, e);
    }
    return mask;
  };
  int top = 0;
  for (int i = 1; i < n; ++i) {
    if (p[i].y < p[top].y) top = i;
  }
  int l = (top + 1) % n;
  int r = (top + n - 1) % n;
  emit(top, l, r, kinds(top, l, r));
  for (int made = 1; made < n - 2; ++made) {
    const int nl = (l + 1) % n;
    const int nr = (r + n - 1) % n;
    if (p[nl].y <= p[nr].y) {
      emit(l, nl, r, kinds(l, nl, r));
      l = nl;
    } else {
      emit(r, l, nr, kinds(r, l, nr));
      r = nr;
    }
  }
}

}  // namespace

void TriangleList::Clear() {
  triangles_.clear();
  shades_.clear();
  lastBatches_ = 0;
}

void TriangleList::Add(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, SDL_Color color, float depth, EdgeMask edges) {
  if (color.a == 0) return;
  if (triangles_.size() == triangles_.capacity()) triangles_.reserve(std::max(2 * triangles_.size(), kSceneRoom));
  triangles_.push_back({{{a.x, a.y}, {b.x, b.y}, {c.x, c.y}},
                        color,
                        depth,
                        static_cast<std::uint32_t>(triangles_.size()),
                        -1,
                        static_cast<EdgeMask>(edges & kAnyEdgeKind)});
}

void TriangleList::AddShaded(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, const SDL_Color (&colours)[3], float depth,
                             EdgeMask edges) {
  const SDL_FPoint points[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
  auto mean = [&](Uint8 SDL_Color::*channel) {
    return static_cast<Uint8>((colours[0].*channel + colours[1].*channel + colours[2].*channel + 1) / 3);
  };
  const SDL_Color average{mean(&SDL_Color::r), mean(&SDL_Color::g), mean(&SDL_Color::b), mean(&SDL_Color::a)};
  const bool opaque = colours[0].a == 255 && colours[1].a == 255 && colours[2].a == 255;
  const std::optional<ShadePlane> plane = opaque ? ShadePlane::Through(points, colours) : std::nullopt;
  Add(a, b, c, average, depth, edges);
  if (!plane) return;  // opaque corners: Add has kept the triangle
  if (shades_.size() == shades_.capacity()) shades_.reserve(std::max(2 * shades_.size(), kSceneRoom));
  triangles_.back().shade = static_cast<std::int32_t>(shades_.size());
  shades_.push_back(*plane);
}

void TriangleList::AddPolygon(const engine::Vec2* points, int count, PolygonEdges edges, SDL_Color color, float depth) {
  ForEachStripTriangle(points, count, edges, [&](int a, int b, int c, EdgeMask mask) {
    Add(points[a], points[b], points[c], color, depth, mask);
  });
}

void TriangleList::AddShadedPolygon(const engine::Vec2* points, const SDL_Color* colours, int count, PolygonEdges edges,
                                    float depth) {
  ForEachStripTriangle(points, count, edges, [&](int a, int b, int c, EdgeMask mask) {
    const SDL_Color corners[3] = {colours[a], colours[b], colours[c]};
    AddShaded(points[a], points[b], points[c], corners, depth, mask);
  });
}

void TriangleList::SmoothOutline(std::size_t first) {
  outline_.clear();
  for (std::size_t i = first; i < triangles_.size(); ++i) {
    const SDL_FPoint* p = triangles_[i].points;
    for (int e = 0; e < 3; ++e) {
      SDL_FPoint a = p[e], b = p[(e + 1) % 3];
      if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
      outline_.push_back({a.x, a.y, b.x, b.y, static_cast<std::uint32_t>(i), e});
    }
  }
  auto key = [](const OutlineEdge& e) { return std::tie(e.x0, e.y0, e.x1, e.y1); };
  std::sort(outline_.begin(), outline_.end(),
            [&](const OutlineEdge& a, const OutlineEdge& b) { return key(a) < key(b); });
  for (std::size_t k = 0; k < outline_.size();) {
    std::size_t next = k + 1;
    while (next < outline_.size() && key(outline_[next]) == key(outline_[k])) ++next;
    if (next == k + 1) triangles_[outline_[k].triangle].edges |= EdgeBit(outline_[k].edge);
    k = next;
  }
}

void TriangleList::SortFarToNear() {
  // A stable radix sort on the depth's bits, made to order as unsigned
  // numbers do, farthest first: a few passes over small keys where a
  // comparison sort would move the whole triangles log n times.
  const std::size_t n = triangles_.size();
  ResizeWithRoom(keys_, n);
  ResizeWithRoom(scratchKeys_, n);
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t bits;
    std::memcpy(&bits, &triangles_[i].depth, sizeof bits);
    const std::uint32_t ascending = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    keys_[i] = std::uint64_t{~ascending} << 32 | i;
  }
  for (int shift = 32; shift < 64; shift += 8) {
    std::size_t counts[257] = {};
    for (const std::uint64_t k : keys_) ++counts[((k >> shift) & 0xFF) + 1];
    for (int b = 1; b < 257; ++b) counts[b] += counts[b - 1];
    for (const std::uint64_t k : keys_) scratchKeys_[counts[(k >> shift) & 0xFF]++] = k;
    keys_.swap(scratchKeys_);
  }
  ResizeWithRoom(sorted_, n);
  for (std::size_t i = 0; i < n; ++i) sorted_[i] = triangles_[static_cast<std::uint32_t>(keys_[i])];
  triangles_.swap(sorted_);
  // The next frame adds into what is now the scratch's room.
  if (triangles_.capacity() < sorted_.capacity()) triangles_.reserve(sorted_.capacity());
}

void TriangleList::FlushRun(SDL_Renderer* renderer, bool opaque) {
  if (vertices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
  ++lastBatches_;
}

void TriangleList::Submit(SDL_Renderer* renderer) {
  lastBatches_ = 0;
  vertices_.clear();
  bool runOpaque = true;
  for (const Triangle& t : triangles_) {
    const bool opaque = t.color.a == 255;
    if (opaque != runOpaque) FlushRun(renderer, runOpaque);
    runOpaque = opaque;
    for (const SDL_FPoint& p : t.points) {
      const SDL_Color c = t.shade >= 0 ? shades_[static_cast<std::size_t>(t.shade)].At(p.x, p.y) : t.color;
      vertices_.push_back({p, c, {0.0f, 0.0f}});
    }
  }
  FlushRun(renderer, runOpaque);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void TriangleList::Bin(int height) {
  const int bands = (std::max(height, 0) + kBandRows - 1) / kBandRows;
  bandStart_.assign(static_cast<std::size_t>(bands) + 1, 0);
  binned_.clear();
  if (bands == 0) return;
  // The bands of each triangle's rows: counted, then placed.
  auto bandsOf = [&](const Triangle& t, int& first, int& last) {
    // Smooth edges reach into the pixel rows around the triangle.
    const float spill = t.edges ? 1.0f : 0.0f;
    const float top = std::min({t.points[0].y, t.points[1].y, t.points[2].y}) - spill;
    const float bottom = std::max({t.points[0].y, t.points[1].y, t.points[2].y}) + spill;
    const int rowFirst = std::max(0, FirstCentreFrom(std::max(top, -1.0f)));
    const int rowEnd = std::min(height, FirstCentreFrom(std::min(bottom, static_cast<float>(height) + 1.0f)));
    if (!(rowFirst < rowEnd)) return false;
    first = rowFirst / kBandRows;
    last = (rowEnd - 1) / kBandRows;
    return true;
  };
  int first = 0, last = 0;
  for (const Triangle& t : triangles_) {
    if (!bandsOf(t, first, last)) continue;
    for (int b = first; b <= last; ++b) ++bandStart_[static_cast<std::size_t>(b) + 1];
  }
  for (std::size_t b = 1; b < bandStart_.size(); ++b) bandStart_[b] += bandStart_[b - 1];
  ResizeWithRoom(binned_, bandStart_.back());
  // Placed through a moving cursor per band, which ends where the next band
  // starts: bandStart_ shifted by one.
  for (std::size_t i = 0; i < triangles_.size(); ++i) {
    if (!bandsOf(triangles_[i], first, last)) continue;
    for (int b = first; b <= last; ++b)
      binned_[bandStart_[static_cast<std::size_t>(b)]++] = static_cast<std::uint32_t>(i);
  }
  for (std::size_t b = bandStart_.size() - 1; b > 0; --b) bandStart_[b] = bandStart_[b - 1];
  bandStart_[0] = 0;
}

void TriangleList::DrawSceneOnClear(const PixelTarget& pixels, CoverageMask& mask) {
  lastBatches_ = 0;
  Bin(pixels.height());
  for (int band = 0; band * kBandRows < pixels.height(); ++band) {
    DrawNearToFar(band, pixels, mask, true);
    BlendNoted(pixels);
  }
}

void TriangleList::DrawNearToFar(int band, const PixelTarget& pixels, CoverageMask& mask, bool hard) {
  const int y0 = band * kBandRows;
  const int y1 = std::min(pixels.height(), y0 + kBandRows);
  // Each edge pixel is noted on its own: a band crowded with figures notes
  // several per column, and growing at each new peak would allocate in a
  // steady scene.
  const std::size_t room = std::max(kSceneRoom, kNotedPerColumn * static_cast<std::size_t>(pixels.width()));
  if (noted_.size() < room) noted_.resize(room);
  notedAt_ = noted_.data();
  notedEnd_ = noted_.data() + noted_.size();
  const std::size_t begin = bandStart_[static_cast<std::size_t>(band)];
  const ShadedSpans shaded(pixels);
  auto open = [&](int y, int x) { return !mask.Marked(x, y); };
  for (std::size_t k = bandStart_[static_cast<std::size_t>(band) + 1]; k-- > begin;) {
    const std::uint32_t i = binned_[k];
    const Triangle& t = triangles_[i];
    const EdgeMask edges = hard ? kHardEdges : t.edges;
    if (t.color.a != 255) {
      // What no nearer opaque face covers: the open pixels (with those a
      // nearer edge covers in part).
      ForEachTriangleCoverage(
          t.points, edges, pixels.width(), y0, y1,
          [&](int y, int x0, int x1) {
            mask.ForEachGap(y, x0, x1, [&](int from, int to) { Note(y, from, to, i, 255); });
          },
          [&](int y, int x, std::uint32_t coverage) { Note(y, x, x + 1, i, coverage); }, open);
      continue;
    }
    if (HiddenWhole(t, edges, mask, y0, y1)) continue;
    if (t.shade >= 0) {
      const ShadePlane& plane = shades_[static_cast<std::size_t>(t.shade)];
      DrawOpaque(i, edges, pixels, mask, y0, y1, [&](int y, int from, int to) { shaded.Fill(y, from, to, plane); });
      continue;
    }
    const std::uint32_t word = pixels.Pack(t.color);
    DrawOpaque(i, edges, pixels, mask, y0, y1, [&](int y, int from, int to) { pixels.FillSpan(y, from, to, word); });
  }
}

bool TriangleList::HiddenWhole(const Triangle& t, EdgeMask edges, const CoverageMask& mask, int y0, int y1) {
  // Its pixels lie within its bounding box, grown by a pixel where smooth
  // edges reach past it.
  const float grow = edges ? 1.0f : 0.0f;
  const float left = std::min({t.points[0].x, t.points[1].x, t.points[2].x}) - grow;
  const float right = std::max({t.points[0].x, t.points[1].x, t.points[2].x}) + grow;
  const float top = std::min({t.points[0].y, t.points[1].y, t.points[2].y}) - grow;
  const float bottom = std::max({t.points[0].y, t.points[1].y, t.points[2].y}) + grow;
  if (!(left <= right && top <= bottom)) return false;  // not a number: left to the rasteriser
  // Cut to the band and the picture before the conversions, which huge
  // values would overflow.
  const float width = static_cast<float>(mask.width());
  auto column = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, width)); };
  auto row = [&](float v) { return static_cast<int>(std::clamp(v, static_cast<float>(y0), static_cast<float>(y1))); };
  // A face that shows mostly shows at its middle: one pixel asked first
  // spares most of them the search of their whole box.
  const int middleX = std::min(column((t.points[0].x + t.points[1].x + t.points[2].x) / 3.0f), mask.width() - 1);
  const int middleY = std::min(row((t.points[0].y + t.points[1].y + t.points[2].y) / 3.0f), y1 - 1);
  if (middleX >= 0 && !mask.Marked(middleX, middleY)) return false;
  return mask.Covers(column(left), row(top), column(right) + 1, std::min(y1, row(bottom) + 1));
}

template <class Fill>
void TriangleList::DrawOpaque(std::uint32_t i, EdgeMask edges, const PixelTarget& pixels, CoverageMask& mask, int y0,
                              int y1, Fill&& fill) {
  // An edge pixel the triangle covers in part is left open, so that what
  // lies behind fills it whole, and noted: it is laid over that with its
  // coverage, far to near with the translucent faces.
  ForEachTriangleCoverage(
      triangles_[i].points, edges, pixels.width(), y0, y1,
      [&](int y, int x0, int x1) { mask.Claim(y, x0, x1, [&](int from, int to) { fill(y, from, to); }); },
      [&](int y, int x, std::uint32_t coverage) {
        if (coverage == 255) {
          mask.Mark(x, y);
          fill(y, x, x + 1);
        } else {
          Note(y, x, x + 1, i, coverage);
        }
      },
      [&](int y, int x) { return !mask.Marked(x, y); });
}

void TriangleList::FillBackground(const PixelTarget& pixels, const CoverageMask& mask, int y0,
                                  const SDL_Color* rowColours) const {
  const int y1 = std::min(pixels.height(), y0 + kBandRows);
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t word = pixels.Pack(rowColours[y - y0]);
    mask.ForEachGap(y, [&](int x0, int x1) { pixels.FillSpan(y, x0, x1, word); });
  }
}

void TriangleList::GrowNoted() {
  const std::size_t count = static_cast<std::size_t>(notedAt_ - noted_.data());
  noted_.resize(2 * std::max<std::size_t>(noted_.size(), 64));
  notedAt_ = noted_.data() + count;
  notedEnd_ = noted_.data() + noted_.size();
}

void TriangleList::BlendNoted(const PixelTarget& pixels) const {
  for (const NotedSpan* s = notedAt_; s != noted_.data();) {
    --s;
    const Triangle& t = triangles_[s->triangle];
    if (s->coverage == 255) {
      pixels.BlendSpan(s->y, s->x0, s->x1, t.color);
    } else {
      pixels.BlendPart(s->y, s->x0, ColourAt(t, s->x0, s->y), s->coverage);
    }
  }
}

void TriangleList::Draw(const PixelTarget& pixels) const {
  const ShadedSpans shaded(pixels);
  for (const Triangle& t : triangles_) {
    const bool opaque = t.color.a == 255;
    const std::uint32_t word = pixels.Pack(t.color);
    ForEachTriangleCoverage(
        t.points, t.edges, pixels.width(), 0, pixels.height(),
        [&](int y, int x0, int x1) {
          if (t.shade >= 0) {
            shaded.Fill(y, x0, x1, shades_[static_cast<std::size_t>(t.shade)]);
          } else if (opaque) {
            pixels.FillSpan(y, x0, x1, word);
          } else {
            pixels.BlendSpan(y, x0, x1, t.color);
          }
        },
        [&](int y, int x, std::uint32_t coverage) { pixels.BlendPart(y, x, ColourAt(t, x, y), coverage); });
  }
}

}  // namespace platform
