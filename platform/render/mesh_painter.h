#pragma once

#include <span>
#include <vector>

#include "engine/math/vec3.h"
#include "platform/render/mesh_library.h"

namespace engine {
class MeshRenderer;
}

namespace platform {

class CameraView;
class TriangleList;

// Turns mesh renderers into flat-shaded screen triangles: each shape placed by
// its object's transform, its offset and size; faces turned away from the
// camera dropped (both sides of a plane are shown); each face lit by one
// directional light plus ambient; cut at the camera's near plane and dropped
// beyond its far plane. Emissive materials show their colour unlit.
//
// Each triangle's depth for the painter's sort is its farthest vertex: a
// floor or a wall that reaches behind a character is drawn before it, which
// the centre of a large face would get wrong.
class MeshPainter {
 public:
  // The look of a mesh renderer without a material.
  static constexpr engine::Color kFallbackColor{0.78f, 0.78f, 0.8f, 1.0f};

  void Add(std::span<engine::MeshRenderer* const> meshes, const CameraView& view, TriangleList& out);

 private:
  void AddShaded(const engine::Vec3 (&triangle)[3], const engine::Color& color, bool emissive, const CameraView& view,
                 TriangleList& out) const;

  MeshLibrary library_;
  std::vector<engine::Vec3> viewVertices_;  // scratch, reused by every mesh
  engine::Vec3 toLight_;                    // in view space, for the frame being drawn
  engine::Vec3 up_;
};

}  // namespace platform
