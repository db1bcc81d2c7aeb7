#include "platform/render/mesh_library.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace platform {

namespace {

using engine::Vec3;

// Enough segments for round shapes to read as round at the sizes the arena
// shows them, few enough that sixty of them stay cheap for the software
// rasterizer.
constexpr int kSegments = 16;
constexpr int kSphereStacks = 10;

class Builder {
 public:
  explicit Builder(UnitMesh& mesh) : mesh_(mesh) {}

  std::uint16_t Vertex(const Vec3& p, float capSign = 0.0f) {
    mesh_.vertices.push_back({p, capSign});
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

Vec3 OnCircle(int i, float radius, float y) {
  const float angle = 2.0f * engine::mathf::kPi * static_cast<float>(i) / kSegments;
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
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
      b.Quad(b.Vertex(c - u * 0.5f - v * 0.5f), b.Vertex(c + u * 0.5f - v * 0.5f), b.Vertex(c + u * 0.5f + v * 0.5f),
             b.Vertex(c - u * 0.5f + v * 0.5f));
    }
  }
  b.OrientOutward({});
  return mesh;
}

// A latitude-longitude sphere of radius 0.5. For a capsule, the upper half's
// vertices carry capSign +1 and the lower half's -1, with the equator doubled
// so the two caps can move apart and a band joins them.
UnitMesh BuildSphere(bool capsule) {
  UnitMesh mesh;
  Builder b(mesh);
  const int stacks = capsule ? kSphereStacks + (kSphereStacks % 2) : kSphereStacks;
  auto sign = [&](int stack) { return capsule ? (stack <= stacks / 2 ? 1.0f : -1.0f) : 0.0f; };
  const std::uint16_t top = b.Vertex({0, 0.5f, 0}, sign(0));
  std::vector<std::vector<std::uint16_t>> rings;
  for (int s = 1; s < stacks; ++s) {
    const float phi = engine::mathf::kPi * static_cast<float>(s) / stacks;
    const float y = 0.5f * std::cos(phi);
    const float r = 0.5f * std::sin(phi);
    const int copies = (capsule && s == stacks / 2) ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      std::vector<std::uint16_t> ring;
      const float capSign = capsule ? (copy == 0 ? sign(s) : -1.0f) : 0.0f;
      for (int i = 0; i < kSegments; ++i) ring.push_back(b.Vertex(OnCircle(i, r, y), capSign));
      rings.push_back(std::move(ring));
    }
  }
  const std::uint16_t bottom = b.Vertex({0, -0.5f, 0}, sign(stacks));
  for (int i = 0; i < kSegments; ++i) {
    const int j = (i + 1) % kSegments;
    b.Triangle(top, rings.front()[i], rings.front()[j]);
    b.Triangle(bottom, rings.back()[j], rings.back()[i]);
    for (std::size_t k = 0; k + 1 < rings.size(); ++k)
      b.Quad(rings[k][i], rings[k][j], rings[k + 1][j], rings[k + 1][i]);
  }
  // The capsule's band has no area in the unit shape, so orient by the cap
  // geometry of a stretched capsule, where it does.
  if (capsule) {
    UnitMesh stretched = mesh;
    for (auto& v : stretched.vertices) v.position = MeshLibrary::Place(v, engine::MeshKind::Capsule, {1, 3, 1});
    Builder(stretched).OrientOutward({});
    mesh.triangles = stretched.triangles;
  } else {
    b.OrientOutward({});
  }
  return mesh;
}

UnitMesh BuildCylinder() {
  UnitMesh mesh;
  Builder b(mesh);
  // Separate rim vertices for the caps and the side, so the side's faces and
  // the caps' faces each get their own flat normal.
  std::vector<std::uint16_t> topCap, bottomCap, topSide, bottomSide;
  for (int i = 0; i < kSegments; ++i) {
    topCap.push_back(b.Vertex(OnCircle(i, 0.5f, 0.5f)));
    bottomCap.push_back(b.Vertex(OnCircle(i, 0.5f, -0.5f)));
    topSide.push_back(b.Vertex(OnCircle(i, 0.5f, 0.5f)));
    bottomSide.push_back(b.Vertex(OnCircle(i, 0.5f, -0.5f)));
  }
  const std::uint16_t top = b.Vertex({0, 0.5f, 0});
  const std::uint16_t bottom = b.Vertex({0, -0.5f, 0});
  for (int i = 0; i < kSegments; ++i) {
    const int j = (i + 1) % kSegments;
    b.Triangle(top, topCap[i], topCap[j]);
    b.Triangle(bottom, bottomCap[j], bottomCap[i]);
    b.Quad(topSide[i], topSide[j], bottomSide[j], bottomSide[i]);
  }
  b.OrientOutward({});
  return mesh;
}

UnitMesh BuildCone() {
  UnitMesh mesh;
  Builder b(mesh);
  std::vector<std::uint16_t> base, side;
  for (int i = 0; i < kSegments; ++i) {
    base.push_back(b.Vertex(OnCircle(i, 0.5f, -0.5f)));
    side.push_back(b.Vertex(OnCircle(i, 0.5f, -0.5f)));
  }
  const std::uint16_t tip = b.Vertex({0, 0.5f, 0});
  const std::uint16_t centre = b.Vertex({0, -0.5f, 0});
  for (int i = 0; i < kSegments; ++i) {
    const int j = (i + 1) % kSegments;
    b.Triangle(tip, side[i], side[j]);
    b.Triangle(centre, base[j], base[i]);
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
  b.Quad(b.Vertex({-0.5f, 0, -0.5f}), b.Vertex({-0.5f, 0, 0.5f}), b.Vertex({0.5f, 0, 0.5f}),
         b.Vertex({0.5f, 0, -0.5f}));
  return mesh;
}

}  // namespace

MeshLibrary::MeshLibrary() {
  using engine::MeshKind;
  meshes_[static_cast<std::size_t>(MeshKind::Box)] = BuildBox();
  meshes_[static_cast<std::size_t>(MeshKind::Sphere)] = BuildSphere(false);
  meshes_[static_cast<std::size_t>(MeshKind::Capsule)] = BuildSphere(true);
  meshes_[static_cast<std::size_t>(MeshKind::Cylinder)] = BuildCylinder();
  meshes_[static_cast<std::size_t>(MeshKind::Cone)] = BuildCone();
  meshes_[static_cast<std::size_t>(MeshKind::Plane)] = BuildPlane();
}

Vec3 MeshLibrary::Place(const UnitMesh::Vertex& vertex, engine::MeshKind kind, const Vec3& size) {
  const Vec3& p = vertex.position;
  if (kind != engine::MeshKind::Capsule) return engine::Scale(p, size);
  // Caps of radius half the thinner horizontal extent, never taller than the
  // capsule itself: a capsule shorter than it is wide is a squashed sphere.
  const float halfHeight = 0.5f * std::fabs(size.y);
  const float capRadius = std::min(0.5f * std::min(std::fabs(size.x), std::fabs(size.z)), halfHeight);
  const float capCentre = halfHeight - capRadius;
  return {p.x * size.x, vertex.capSign * capCentre + p.y * 2.0f * capRadius, p.z * size.z};
}

}  // namespace platform
