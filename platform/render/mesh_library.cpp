#include "platform/render/mesh_library.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/math/mathf.h"

namespace platform {

namespace {

using engine::MeshKind;
using engine::Vec3;

// Rings from pole to pole of a sphere, by detail level: about as tall as
// the segments around it are wide.
constexpr std::array<int, MeshLibrary::kDetailLevels> kStacks = {3, 4, 5, 6, 7, 10, 14, 20};

class Builder {
 public:
  explicit Builder(UnitMesh& mesh) : mesh_(mesh) {}

  std::uint16_t Vertex(const Vec3& p, const Vec3& normal, float capSign = 0.0f) {
    mesh_.vertices.push_back({p, capSign, normal.Normalized()});
    return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
  }
  void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) { mesh_.triangles.push_back({a, b, c}); }
  void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // Turns every triangle of a shape that is convex about `centre` outward.
  void OrientOutward(const Vec3& centre) {
    for (auto& t : mesh_.triangles) {
      const Vec3 a = mesh_.vertices[t[0]].position;
      const Vec3 b = mesh_.vertices[t[1]].position;
      const Vec3 c = mesh_.vertices[t[2]].position;
      const Vec3 normal = engine::Cross(b - a, c - a);
      if (engine::Dot(normal, (a + b + c) / 3.0f - centre) < 0.0f) std::swap(t[1], t[2]);
    }
  }

 private:
  UnitMesh& mesh_;
};

float Angle(float i, int segments) { return 2.0f * engine::mathf::kPi * i / static_cast<float>(segments); }

Vec3 OnCircle(float angle, float radius, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

// A flat cap over a ring of rim vertices, as a strip zig-zagging across it
// rather than a fan from its centre: seen from above, each row of pixels
// crosses about two of its triangles, where a fan has every row near the
// centre cross half of them, and the rasterizer pays for every row a
// triangle crosses. A floor's rim spanning the screen is a cap like this.
void Cap(Builder& b, const std::vector<std::uint16_t>& rim) {
  // Swept from the rim's +z point to its -z one, across x: cameras look at
  // caps from above and ahead, so rows run along x.
  const int n = static_cast<int>(rim.size());
  auto at = [&](int i) { return rim[static_cast<std::size_t>(((i % n) + n) % n)]; };
  const int start = n / 4;
  int l = start + 1;
  int r = start - 1;
  b.Triangle(at(start), at(l), at(r));
  for (int made = 1; made < n - 2; ++made) {
    if (made % 2 == 1) {
      b.Triangle(at(l), at(l + 1), at(r));
      ++l;
    } else {
      b.Triangle(at(r), at(l), at(r - 1));
      --r;
    }
  }
}

UnitMesh BuildBox() {
  UnitMesh mesh;
  Builder b(mesh);
  // Four vertices per face, so each face keeps its own flat normal.
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 n = axes[axis];
    const Vec3 u = axes[(axis + 1) % 3];
    const Vec3 v = axes[(axis + 2) % 3];
    for (float side : {-0.5f, 0.5f}) {
      const Vec3 c = n * side;
      const Vec3 out = n * (side * 2.0f);
      b.Quad(b.Vertex(c - u * 0.5f - v * 0.5f, out), b.Vertex(c + u * 0.5f - v * 0.5f, out),
             b.Vertex(c + u * 0.5f + v * 0.5f, out), b.Vertex(c - u * 0.5f + v * 0.5f, out));
    }
  }
  b.OrientOutward({});
  return mesh;
}

// A latitude-longitude sphere of radius 0.5. For a capsule, the upper half's
// vertices carry capSign +1 and the lower half's -1, with the equator doubled
// so the two caps can move apart and a band joins them; the band's normals
// are the equator's, level, as a cylinder's side has them.
UnitMesh BuildSphere(bool capsule, int segments, int sphereStacks) {
  UnitMesh mesh;
  Builder b(mesh);
  const int stacks = capsule ? sphereStacks + (sphereStacks % 2) : sphereStacks;
  auto sign = [&](int stack) { return capsule ? (stack <= stacks / 2 ? 1.0f : -1.0f) : 0.0f; };
  const std::uint16_t top = b.Vertex({0, 0.5f, 0}, Vec3::Up(), sign(0));
  std::vector<std::vector<std::uint16_t>> rings;
  for (int s = 1; s < stacks; ++s) {
    const float phi = engine::mathf::kPi * static_cast<float>(s) / static_cast<float>(stacks);
    const float y = 0.5f * std::cos(phi);
    const float r = 0.5f * std::sin(phi);
    const int copies = (capsule && s == stacks / 2) ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      std::vector<std::uint16_t> ring;
      const float capSign = capsule ? (copy == 0 ? sign(s) : -1.0f) : 0.0f;
      for (int i = 0; i < segments; ++i) {
        const Vec3 p = OnCircle(Angle(static_cast<float>(i), segments), r, y);
        ring.push_back(b.Vertex(p, p, capSign));
      }
      rings.push_back(std::move(ring));
    }
  }
  const std::uint16_t bottom = b.Vertex({0, -0.5f, 0}, -Vec3::Up(), sign(stacks));
  for (int i = 0; i < segments; ++i) {
    const int j = (i + 1) % segments;
    b.Triangle(top, rings.front()[i], rings.front()[j]);
    b.Triangle(bottom, rings.back()[j], rings.back()[i]);
    for (std::size_t k = 0; k + 1 < rings.size(); ++k)
      b.Quad(rings[k][i], rings[k][j], rings[k + 1][j], rings[k + 1][i]);
  }
  // The capsule's band has no area in the unit shape, so orient by the cap
  // geometry of a stretched capsule, where it does.
  if (capsule) {
    UnitMesh stretched = mesh;
    for (auto& v : stretched.vertices) v.position = MeshLibrary::Place(v, MeshKind::Capsule, {1, 3, 1});
    Builder(stretched).OrientOutward({});
    mesh.triangles = stretched.triangles;
  } else {
    b.OrientOutward({});
  }
  return mesh;
}

UnitMesh BuildCylinder(int segments) {
  UnitMesh mesh;
  Builder b(mesh);
  // Separate rim vertices for the caps and the side: a sharp edge between
  // the flat caps and the round side.
  std::vector<std::uint16_t> topCap, bottomCap, topSide, bottomSide;
  for (int i = 0; i < segments; ++i) {
    const float a = Angle(static_cast<float>(i), segments);
    const Vec3 out = OnCircle(a, 1.0f, 0.0f);
    topCap.push_back(b.Vertex(OnCircle(a, 0.5f, 0.5f), Vec3::Up()));
    bottomCap.push_back(b.Vertex(OnCircle(a, 0.5f, -0.5f), -Vec3::Up()));
    topSide.push_back(b.Vertex(OnCircle(a, 0.5f, 0.5f), out));
    bottomSide.push_back(b.Vertex(OnCircle(a, 0.5f, -0.5f), out));
  }
  Cap(b, topCap);
  Cap(b, bottomCap);
  for (int i = 0; i < segments; ++i) {
    const int j = (i + 1) % segments;
    b.Quad(topSide[i], topSide[j], bottomSide[j], bottomSide[i]);
  }
  // The caps' triangles have their centroids off the axis, but each lies in
  // its cap's plane, which the centre sees from inside.
  b.OrientOutward({});
  return mesh;
}

UnitMesh BuildCone(int segments) {
  UnitMesh mesh;
  Builder b(mesh);
  // The side leans in by the radius over the height: its normal rises by
  // half as much as it points out. The tip has a vertex per segment, each
  // with the normal of its segment's middle, since a single tip vertex has
  // no one normal.
  auto sideNormal = [](float angle) { return OnCircle(angle, 1.0f, 0.5f); };
  std::vector<std::uint16_t> base, side, tips;
  for (int i = 0; i < segments; ++i) {
    const float a = Angle(static_cast<float>(i), segments);
    base.push_back(b.Vertex(OnCircle(a, 0.5f, -0.5f), -Vec3::Up()));
    side.push_back(b.Vertex(OnCircle(a, 0.5f, -0.5f), sideNormal(a)));
    tips.push_back(b.Vertex({0, 0.5f, 0}, sideNormal(Angle(static_cast<float>(i) + 0.5f, segments))));
  }
  Cap(b, base);
  for (int i = 0; i < segments; ++i) {
    const int j = (i + 1) % segments;
    b.Triangle(tips[i], side[i], side[j]);
  }
  // The centroid of a cone's volume, which every face keeps on its inner side.
  b.OrientOutward({0, -0.25f, 0});
  return mesh;
}

UnitMesh BuildPlane() {
  UnitMesh mesh;
  mesh.closed = false;
  Builder b(mesh);
  // One quad: ordered by its farthest point, a floor is drawn before what
  // stands on it anyway, and whole rows fill faster than cells would.
  // Wound so that the normal is +y.
  b.Quad(b.Vertex({-0.5f, 0, -0.5f}, Vec3::Up()), b.Vertex({-0.5f, 0, 0.5f}, Vec3::Up()),
         b.Vertex({0.5f, 0, 0.5f}, Vec3::Up()), b.Vertex({0.5f, 0, -0.5f}, Vec3::Up()));
  return mesh;
}

bool IsRound(MeshKind kind) { return kind != MeshKind::Box && kind != MeshKind::Plane; }

// Capsule caps: radius half the thinner horizontal extent, never taller than
// the capsule itself (a capsule shorter than it is wide is a squashed sphere).
struct Caps {
  float radius;
  float centre;  // of the upper cap, above the middle
};
Caps CapsOf(const Vec3& size) {
  const float halfHeight = 0.5f * std::fabs(size.y);
  const float radius = std::min(0.5f * std::min(std::fabs(size.x), std::fabs(size.z)), halfHeight);
  return {radius, halfHeight - radius};
}

}  // namespace

void FindNeighbours(UnitMesh& mesh) {
  // Vertices told apart by what places them (position and cap), so copies
  // of one corner count as one.
  using Key = std::array<float, 4>;
  std::map<Key, std::uint32_t> corners;
  std::vector<std::uint32_t> corner(mesh.vertices.size());
  for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
    const UnitMesh::Vertex& vertex = mesh.vertices[v];
    const Key key{vertex.position.x, vertex.position.y, vertex.position.z, vertex.capSign};
    corner[v] = corners.emplace(key, static_cast<std::uint32_t>(corners.size())).first->second;
  }
  // Each edge by its two corners, lower first; equal neighbours in the sort
  // are the two sides of one edge. An edge with more than two sides (never
  // in these shapes) pairs its first two.
  struct Side {
    std::uint32_t a, b;
    std::uint16_t triangle;
    int edge;
  };
  std::vector<Side> sides;
  for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
    for (int e = 0; e < 3; ++e) {
      std::uint32_t a = corner[mesh.triangles[t][e]], b = corner[mesh.triangles[t][(e + 1) % 3]];
      if (b < a) std::swap(a, b);
      if (a != b) sides.push_back({a, b, static_cast<std::uint16_t>(t), e});
    }
  }
  std::sort(sides.begin(), sides.end(),
            [](const Side& l, const Side& r) { return l.a != r.a ? l.a < r.a : l.b < r.b; });
  mesh.neighbours.assign(mesh.triangles.size(),
                         {UnitMesh::kNoNeighbour, UnitMesh::kNoNeighbour, UnitMesh::kNoNeighbour});
  mesh.across.assign(mesh.triangles.size(), {0, 0, 0});
  auto ends = [&](const Side& s) {
    const auto& t = mesh.triangles[s.triangle];
    const std::uint16_t a = t[static_cast<std::size_t>(s.edge)], b = t[static_cast<std::size_t>(s.edge + 1) % 3];
    return std::pair<std::uint16_t, std::uint16_t>{std::min(a, b), std::max(a, b)};
  };
  for (std::size_t k = 0; k + 1 < sides.size(); ++k) {
    const Side& l = sides[k];
    const Side& r = sides[k + 1];
    if (l.a != r.a || l.b != r.b) continue;
    mesh.neighbours[l.triangle][static_cast<std::size_t>(l.edge)] = r.triangle;
    mesh.neighbours[r.triangle][static_cast<std::size_t>(r.edge)] = l.triangle;
    const std::uint8_t same = ends(l) == ends(r) ? UnitMesh::kSameVertices : 0;
    mesh.across[l.triangle][static_cast<std::size_t>(l.edge)] = static_cast<std::uint8_t>(r.edge | same);
    mesh.across[r.triangle][static_cast<std::size_t>(r.edge)] = static_cast<std::uint8_t>(l.edge | same);
    while (k + 1 < sides.size() && sides[k + 1].a == l.a && sides[k + 1].b == l.b) ++k;
  }
}

MeshLibrary::MeshLibrary() {
  for (int d = 0; d < kDetailLevels; ++d) {
    const int n = kSegments[static_cast<std::size_t>(d)];
    const int stacks = kStacks[static_cast<std::size_t>(d)];
    auto at = [&](MeshKind kind) -> UnitMesh& {
      return meshes_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(d)];
    };
    at(MeshKind::Sphere) = BuildSphere(false, n, stacks);
    at(MeshKind::Capsule) = BuildSphere(true, n, stacks);
    at(MeshKind::Cylinder) = BuildCylinder(n);
    at(MeshKind::Cone) = BuildCone(n);
  }
  meshes_[static_cast<std::size_t>(MeshKind::Box)][0] = BuildBox();
  meshes_[static_cast<std::size_t>(MeshKind::Plane)][0] = BuildPlane();
  for (auto& levels : meshes_) {
    for (UnitMesh& mesh : levels) FindNeighbours(mesh);
  }
}

const UnitMesh& MeshLibrary::Get(MeshKind kind, int detail) const {
  const int level = IsRound(kind) ? std::clamp(detail, 0, kDetailLevels - 1) : 0;
  return meshes_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(level)];
}

int MeshLibrary::DetailFor(float radiusPixels) {
  // A chord of n segments falls short of its circle by r (1 - cos(pi / n)).
  // The outline is drawn smooth, to a fraction of a pixel, so how far the
  // polygon strays from the circle is what shows of it: a pixel and a half.
  constexpr float kTolerance = 1.5f;
  for (int d = 0; d < kDetailLevels; ++d) {
    const float n = static_cast<float>(kSegments[static_cast<std::size_t>(d)]);
    if (radiusPixels * (1.0f - std::cos(engine::mathf::kPi / n)) <= kTolerance) return d;
  }
  return kDetailLevels - 1;
}

Vec3 MeshLibrary::Place(const UnitMesh::Vertex& vertex, MeshKind kind, const Vec3& size) {
  const Vec3& p = vertex.position;
  if (kind != MeshKind::Capsule) return engine::Scale(p, size);
  const Caps caps = CapsOf(size);
  return {p.x * size.x, vertex.capSign * caps.centre + p.y * 2.0f * caps.radius, p.z * size.z};
}

Vec3 MeshLibrary::PlaceNormal(const UnitMesh::Vertex& vertex, MeshKind kind, const Vec3& size) {
  // A stretch by s turns normals by 1 / s; a flattened axis (a size of 0)
  // leaves its normals standing straight along it.
  auto inverse = [](float s) { return std::fabs(s) > 1e-6f ? 1.0f / s : (s < 0.0f ? -1e6f : 1e6f); };
  const Vec3& n = vertex.normal;
  const float stretchY = kind == MeshKind::Capsule ? 2.0f * CapsOf(size).radius : size.y;
  return {n.x * inverse(size.x), n.y * inverse(stretchY), n.z * inverse(size.z)};
}

}  // namespace platform
