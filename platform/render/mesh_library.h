#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/vec3.h"
#include "engine/render/mesh_renderer.h"

namespace platform {

// One primitive shape, tessellated once: vertices in the unit box and
// triangles as vertex indices, every triangle wound so that
// Cross(b - a, c - a) points out of the shape.
struct UnitMesh {
  struct Vertex {
    engine::Vec3 position;
    // Capsules only: +1 for a vertex of the upper cap, -1 for the lower one.
    // Their caps stay round whatever the capsule's height, so a cap vertex is
    // placed from its cap's centre rather than scaled with the whole shape.
    float capSign = 0.0f;
    // The true shape's outward unit normal here, for shading that follows a
    // round surface rather than its facets. Where a surface bends sharply
    // (a box's corner, a cylinder's rim) each face has vertices of its own.
    engine::Vec3 normal;
  };
  std::vector<Vertex> vertices;
  std::vector<std::array<std::uint16_t, 3>> triangles;
  // For each triangle and edge (edge i runs from vertex i to vertex i + 1),
  // the triangle on its other side, or kNoNeighbour on the shape's border.
  // Two edges meet where their end points are the same, even when the
  // triangles keep their own copies of the vertices (a box's faces do).
  static constexpr std::uint16_t kNoNeighbour = 0xFFFF;
  std::vector<std::array<std::uint16_t, 3>> neighbours;
  // For each triangle and edge with a neighbour: which of the neighbour's
  // edges it is (bits 0-1), and bit 2 when both triangles reach it through
  // the same two vertices, so the shade at its ends is the same on both.
  static constexpr std::uint8_t kSameVertices = 4;
  std::vector<std::array<std::uint8_t, 3>> across;
  // Closed shapes show only the faces turned toward the viewer; an open one
  // (the plane) shows both sides.
  bool closed = true;
};

// Fills mesh.neighbours from its triangles.
void FindNeighbours(UnitMesh& mesh);

// The shapes the renderer draws, built when the library is made and shared by
// every mesh renderer of their kind. Round shapes come in several detail
// levels: a shape a few pixels across needs a handful of segments, a head
// filling the screen a few dozen, and drawing every shape at the finest
// would spend most of a frame on triangles smaller than a pixel.
class MeshLibrary {
 public:
  // Segments around a round shape, by detail level.
  static constexpr std::array<int, 8> kSegments = {4, 6, 8, 10, 12, 16, 24, 32};
  static constexpr int kDetailLevels = static_cast<int>(kSegments.size());
  // The level of Get(kind) without one: 16 segments.
  static constexpr int kDefaultDetail = 5;

  MeshLibrary();

  // `detail` is clamped to the levels there are; boxes and planes have one.
  const UnitMesh& Get(engine::MeshKind kind, int detail = kDefaultDetail) const;

  // The coarsest level whose outline stays within a pixel and a half of a
  // true circle of `radiusPixels` on screen (a NaN or a huge radius: the
  // finest).
  static int DetailFor(float radiusPixels);

  // Where a vertex of `mesh` lies in the mesh renderer's local space for a
  // shape of extent `size` (capsule caps kept round, see UnitMesh::Vertex).
  static engine::Vec3 Place(const UnitMesh::Vertex& vertex, engine::MeshKind kind, const engine::Vec3& size);
  // The direction of the placed shape's normal at that vertex (not of unit
  // length): the unit normal through the inverse of the stretch Place made.
  static engine::Vec3 PlaceNormal(const UnitMesh::Vertex& vertex, engine::MeshKind kind, const engine::Vec3& size);

 private:
  static constexpr std::size_t kKinds = 6;
  std::array<std::array<UnitMesh, kDetailLevels>, kKinds> meshes_;
};

}  // namespace platform
