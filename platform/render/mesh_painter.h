#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/mat4.h"
#include "engine/math/vec3.h"
#include "platform/render/mesh_library.h"
#include "platform/render/pixel_coverage.h"

namespace engine {
class MeshRenderer;
struct Material;
struct ModelShape;
}  // namespace engine

namespace platform {

class CameraView;
class TriangleList;

// Turns mesh renderers into shaded screen triangles: each shape placed by its
// object's transform, its offset and size; faces turned away from the camera
// dropped (both sides of a plane are shown); lit by one directional light
// plus ambient; cut at the camera's near plane and dropped beyond its far
// plane. Emissive materials show their colour unlit. A shape's outline as
// the camera sees it has smooth edges, and so have the lines between its
// faces where their shades differ clearly (creases); the edges between its
// faces meet exactly, so a surface has no seams.
//
// Closed shapes are lit at their corners, from the true shape's normals, and
// their triangles shaded between (ShadePlane): round shapes read as round,
// while a box's faces, whose corners share their face's normal, stay flat.
// Round shapes are drawn at the detail level their size on screen needs.
//
// Each triangle's depth for the painter's sort is its farthest vertex, less
// its shape's depth bias: a floor or a wall that reaches behind a character
// is drawn before it, which the centre of a large face would get wrong.
class MeshPainter {
 public:
  // The look of a mesh renderer without a material.
  static constexpr engine::Color kFallbackColor{0.78f, 0.78f, 0.8f, 1.0f};

  void Add(std::span<engine::MeshRenderer* const> meshes, const CameraView& view, TriangleList& out);
  // A model's shapes, the model placed in the world by `modelToWorld`.
  void Add(std::span<const engine::ModelShape> shapes, const engine::Mat4& modelToWorld, const CameraView& view,
           TriangleList& out);

 private:
  void BeginView(const CameraView& view);
  void AddShape(engine::MeshKind kind, const engine::Material* material, const engine::Mat4& toView,
                const engine::Vec3& size, float depthBias, const CameraView& view, TriangleList& out);
  // The light a surface facing `normal` (view space, unit) gets.
  float Shade(const engine::Vec3& normal) const;
  void AddFlat(const engine::Vec3 (&triangle)[3], SDL_Color colour, EdgeMask edges, float depth, const CameraView& view,
               TriangleList& out) const;
  void AddCorners(const engine::Vec3 (&triangle)[3], const SDL_Color (&colours)[3], EdgeMask edges, float depth,
                  const CameraView& view, TriangleList& out) const;

  struct Face {
    bool away;  // seen from behind
    SDL_Color colour;
    float depth;  // the painter's sort key
  };

  MeshLibrary library_;
  std::vector<engine::Vec3> viewVertices_;  // scratch, reused by every mesh
  std::vector<SDL_Color> vertexColours_;    // the same
  std::vector<std::uint8_t> vertexLit_;     // whether vertexColours_ holds a corner's colour yet
  std::vector<Face> faces_;                 // the same, per triangle
  engine::Vec3 toLight_;                    // in view space, for the frame being drawn
  engine::Vec3 up_;
};

}  // namespace platform
