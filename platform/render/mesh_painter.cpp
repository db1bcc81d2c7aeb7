#include "platform/render/mesh_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "platform/render/camera_view.h"
#include "platform/render/guard_band.h"
#include "platform/render/sdl_color.h"
#include "platform/render/triangle_list.h"

namespace platform {

namespace {

using engine::Vec2;
using engine::Vec3;

// A soft key light from above, to the right and from the camera's side, so
// the top, the side and the front of a box each get their own shade; enough
// ambient and sky light that faces turned away from it still read as their
// colour.
const Vec3 kToLight = Vec3{0.55f, 0.75f, -0.38f}.Normalized();
constexpr float kAmbient = 0.38f;
constexpr float kDiffuse = 0.55f;
constexpr float kSky = 0.12f;

float Determinant3(const engine::Mat4& m) {
  return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[1][2] * m.m[2][1]) -
         m.m[0][1] * (m.m[1][0] * m.m[2][2] - m.m[1][2] * m.m[2][0]) +
         m.m[0][2] * (m.m[1][0] * m.m[2][1] - m.m[1][1] * m.m[2][0]);
}

// The part of a view-space triangle at or beyond the near plane: 0, 3 or 4
// points.
int ClipNear(const Vec3 (&in)[3], float nearZ, Vec3 (&out)[4]) {
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const Vec3& a = in[i];
    const Vec3& b = in[(i + 1) % 3];
    const bool aIn = a.z >= nearZ;
    const bool bIn = b.z >= nearZ;
    if (aIn) out[count++] = a;
    if (aIn != bIn) out[count++] = engine::LerpUnclamped(a, b, (nearZ - a.z) / (b.z - a.z));
  }
  return count;
}

}  // namespace

void MeshPainter::Add(std::span<engine::MeshRenderer* const> meshes, const CameraView& view, TriangleList& out) {
  toLight_ = view.DirectionToView(kToLight);
  up_ = view.DirectionToView(Vec3::Up());
  for (const engine::MeshRenderer* mesh : meshes) {
    const UnitMesh& unit = library_.Get(mesh->kind());
    const engine::Mat4 toView = view.worldToView() * mesh->transform().WorldMatrix() *
                                engine::Mat4::TRS(mesh->offset(), engine::Quat::Identity(), Vec3::One());
    const Vec3 size = mesh->size();
    viewVertices_.resize(unit.vertices.size());
    bool anyAhead = false;
    bool anyWithinFar = false;
    for (std::size_t i = 0; i < unit.vertices.size(); ++i) {
      const Vec3 v = toView.MultiplyPoint(MeshLibrary::Place(unit.vertices[i], mesh->kind(), size));
      viewVertices_[i] = v;
      anyAhead = anyAhead || v.z >= view.nearClip();
      anyWithinFar = anyWithinFar || v.z <= view.farClip();
    }
    if (!anyAhead || !anyWithinFar) continue;

    const engine::Material* material = mesh->material();
    const engine::Color color = material ? material->color : kFallbackColor;
    const bool emissive = material && material->emissive;
    // A mirroring transform (a negative scale) turns the winding inside out.
    const float outward = Determinant3(toView) * size.x * size.y * size.z < 0.0f ? -1.0f : 1.0f;
    for (const auto& t : unit.triangles) {
      Vec3 tri[3] = {viewVertices_[t[0]], viewVertices_[t[1]], viewVertices_[t[2]]};
      const Vec3 normal = engine::Cross(tri[1] - tri[0], tri[2] - tri[0]) * outward;
      // The camera sits at the view-space origin: a face whose normal points
      // away from it is seen from behind.
      const bool facesAway = engine::Dot(normal, tri[0]) >= 0.0f;
      if (facesAway && unit.closed) continue;
      if (facesAway) std::swap(tri[1], tri[2]);  // the other side of an open shape
      AddShaded(tri, color, emissive, view, out);
    }
  }
}

void MeshPainter::AddShaded(const Vec3 (&tri)[3], const engine::Color& color, bool emissive, const CameraView& view,
                            TriangleList& out) const {
  const float nearZ = view.nearClip();
  if (tri[0].z > view.farClip() && tri[1].z > view.farClip() && tri[2].z > view.farClip()) return;
  if (tri[0].z < nearZ && tri[1].z < nearZ && tri[2].z < nearZ) return;

  engine::Color lit = color;
  if (!emissive) {
    const Vec3 n = engine::Cross(tri[1] - tri[0], tri[2] - tri[0]).Normalized();
    // Seen from the camera, the normal of the (possibly flipped) face points
    // toward the viewer's side.
    const Vec3 facing = engine::Dot(n, tri[0]) > 0.0f ? -n : n;
    const float shade = kAmbient + kDiffuse * std::max(0.0f, engine::Dot(facing, toLight_)) +
                        kSky * (0.5f + 0.5f * engine::Dot(facing, up_));
    lit = {color.r * shade, color.g * shade, color.b * shade, color.a};
  }
  const SDL_Color sdl = ToSdlColor(lit);
  const float depth = std::max({tri[0].z, tri[1].z, tri[2].z});

  Vec3 clipped[4];
  const int count = ClipNear(tri, nearZ, clipped);
  if (count < 3) return;
  Vec2 screen[12];
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (int i = 0; i < count; ++i) {
    screen[i] = view.Project(clipped[i]);
    minX = std::min(minX, screen[i].x);
    maxX = std::max(maxX, screen[i].x);
    minY = std::min(minY, screen[i].y);
    maxY = std::max(maxY, screen[i].y);
  }
  const float width = static_cast<float>(view.width());
  const float height = static_cast<float>(view.height());
  if (maxX < 0.0f || maxY < 0.0f || minX > width || minY > height) return;
  const GuardBand band{width, height};
  const int kept = band.Contains(minX, minY, maxX, maxY) ? count : band.Clip(screen, count);
  for (int i = 1; i + 1 < kept; ++i) out.Add(screen[0], screen[i], screen[i + 1], sdl, depth);
}

}  // namespace platform
