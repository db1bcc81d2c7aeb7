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
  };
  std::vector<Vertex> vertices;
  std::vector<std::array<std::uint16_t, 3>> triangles;
  // Closed shapes show only the faces turned toward the viewer; an open one
  // (the plane) shows both sides.
  bool closed = true;
};

// The shapes the renderer draws, built when the library is made and shared by
// every mesh renderer of their kind.
class MeshLibrary {
 public:
  MeshLibrary();

  const UnitMesh& Get(engine::MeshKind kind) const { return meshes_[static_cast<std::size_t>(kind)]; }

  // Where a vertex of `mesh` lies in the mesh renderer's local space for a
  // shape of extent `size` (capsule caps kept round, see UnitMesh::Vertex).
  static engine::Vec3 Place(const UnitMesh::Vertex& vertex, engine::MeshKind kind, const engine::Vec3& size);

 private:
  std::array<UnitMesh, 6> meshes_;
};

}  // namespace platform
