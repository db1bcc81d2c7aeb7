#include "platform/render/mesh_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_sprites.h"
#include "engine/scene/transform.h"
#include "platform/render/camera_view.h"
#include "platform/render/guard_band.h"
#include "platform/render/sdl_color.h"
#include "platform/render/shade_plane.h"
#include "platform/render/triangle_list.h"

namespace platform {

namespace {

using engine::Vec2;
using engine::Vec3;

// A soft key light from above, to the right and from the camera's side, so
// the top, the side and the front of a box each get their own shade; enough
// ambient and sky light that faces turned away from it still read as their
// colour. It turns with the camera's heading (not its tilt), so a figure
// seen from in front is lit from in front too.
constexpr Vec3 kToLight{0.55f, 0.75f, -0.38f};  // right, up and ahead of a camera looking along +z
constexpr float kAmbient = 0.38f;
constexpr float kDiffuse = 0.55f;
constexpr float kSky = 0.12f;

// The 3 x 3 part of a matrix, and what turns normals along with it: the
// cofactors, which are the inverse's transpose times the determinant, signed
// so that outward normals stay outward under a mirroring transform.
struct NormalMap {
  float m[3][3];
  explicit NormalMap(const engine::Mat4& a) {
    auto at = [&](int r, int c) { return a.m[r % 3][c % 3]; };
    float det = 0.0f;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        m[r][c] = at(r + 1, c + 1) * at(r + 2, c + 2) - at(r + 1, c + 2) * at(r + 2, c + 1);
      }
    }
    for (int c = 0; c < 3; ++c) det += a.m[0][c] * m[0][c];
    if (det < 0.0f) {
      for (auto& row : m)
        for (float& v : row) v = -v;
    }
  }
  Vec3 Apply(const Vec3& n) const {
    return {m[0][0] * n.x + m[0][1] * n.y + m[0][2] * n.z, m[1][0] * n.x + m[1][1] * n.y + m[1][2] * n.z,
            m[2][0] * n.x + m[2][1] * n.y + m[2][2] * n.z};
  }
};

float Determinant3(const engine::Mat4& m) {
  return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[1][2] * m.m[2][1]) -
         m.m[0][1] * (m.m[1][0] * m.m[2][2] - m.m[1][2] * m.m[2][0]) +
         m.m[0][2] * (m.m[1][0] * m.m[2][1] - m.m[1][1] * m.m[2][0]);
}

// How much a unit length in the shape's space grows in view space, at most.
float LargestStretch(const engine::Mat4& m) {
  float largest = 0.0f;
  for (int c = 0; c < 3; ++c) {
    largest = std::max(largest, Vec3{m.m[0][c], m.m[1][c], m.m[2][c]}.Length());
  }
  return largest;
}

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
  auto channel = [&](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Corners this close in colour show no gradient worth its cost: the face is
// drawn in one colour.
bool NearlySame(SDL_Color a, SDL_Color b) {
  constexpr int kSteps = 4;
  return std::abs(a.r - b.r) <= kSteps && std::abs(a.g - b.g) <= kSteps && std::abs(a.b - b.b) <= kSteps && a.a == b.a;
}

// Faces of one surface whose shades differ this much in a channel along the
// edge between them meet in a line a player sees, drawn smooth (a crease).
// Across a round shape's faces the shade runs on unbroken.
constexpr int kCreaseContrast = 40;

bool Contrasting(SDL_Color a, SDL_Color b) {
  return std::abs(a.r - b.r) >= kCreaseContrast || std::abs(a.g - b.g) >= kCreaseContrast ||
         std::abs(a.b - b.b) >= kCreaseContrast;
}

// The part of a view-space triangle at or beyond the near plane: 0, 3 or 4
// points, with their colours when `colours` is given, and its edges' kinds:
// those along the triangle's edges keep theirs, the cut is hard.
int ClipNear(const Vec3 (&in)[3], const SDL_Color* colours, EdgeMask edges, float nearZ, Vec3 (&out)[4],
             SDL_Color (&outColours)[4], PolygonEdges& outEdges) {
  int count = 0;
  outEdges = 0;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const Vec3& a = in[i];
    const Vec3& b = in[j];
    const bool aIn = a.z >= nearZ;
    const bool bIn = b.z >= nearZ;
    if (aIn) {
      if (colours) outColours[count] = colours[i];
      outEdges |= AsPolygonEdge(edges, i, count);
      out[count++] = a;
    }
    if (aIn != bIn) {
      // From the end in front, so the triangle on the edge's other side,
      // which walks it the other way, cuts it at the very same point.
      const int front = aIn ? i : j, behind = aIn ? j : i;
      const float t = (nearZ - in[front].z) / (in[behind].z - in[front].z);
      if (colours) outColours[count] = Mix(colours[front], colours[behind], t);
      if (!aIn) outEdges |= AsPolygonEdge(edges, i, count);
      out[count++] = engine::LerpUnclamped(in[front], in[behind], t);
    }
  }
  return count;
}

// The screen polygon of a near-clipped triangle, cut to the guard band when
// it reaches past it; 0 when nothing of it is on screen.
int ToScreen(const Vec3 (&clipped)[4], int count, const CameraView& view, Vec2 (&screen)[12], PolygonEdges& edges) {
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
  if (maxX < 0.0f || maxY < 0.0f || minX > width || minY > height) return 0;
  const GuardBand band{width, height};
  return band.Contains(minX, minY, maxX, maxY) ? count : band.Clip(screen, count, edges);
}

SDL_Color Mean(const SDL_Color (&c)[3]) {
  auto mean = [&](Uint8 SDL_Color::*channel) {
    return static_cast<Uint8>((c[0].*channel + c[1].*channel + c[2].*channel + 1) / 3);
  };
  return {mean(&SDL_Color::r), mean(&SDL_Color::g), mean(&SDL_Color::b), mean(&SDL_Color::a)};
}

bool Behind(const Vec3 (&tri)[3], const CameraView& view) {
  const float nearZ = view.nearClip();
  const float farZ = view.farClip();
  return (tri[0].z > farZ && tri[1].z > farZ && tri[2].z > farZ) ||
         (tri[0].z < nearZ && tri[1].z < nearZ && tri[2].z < nearZ);
}

// A face as the screen shows it: cut to the near plane (its corners'
// colours along, when it has them), projected, and cut to the guard band.
struct OnScreen {
  Vec3 cut[4];  // in view space, at or beyond the near plane
  SDL_Color cutColours[4];
  int cutCount = 0;
  Vec2 points[12];
  int count = 0;  // 0: none of it shows
  PolygonEdges edges = 0;
};

OnScreen Place(const Vec3 (&tri)[3], const SDL_Color* colours, EdgeMask edges, const CameraView& view) {
  OnScreen face;
  if (Behind(tri, view)) return face;
  face.cutCount = ClipNear(tri, colours, edges, view.nearClip(), face.cut, face.cutColours, face.edges);
  if (face.cutCount >= 3) face.count = ToScreen(face.cut, face.cutCount, view, face.points, face.edges);
  if (face.count < 3) face.count = 0;
  return face;
}

}  // namespace

void MeshPainter::BeginView(const CameraView& view) {
  const Vec3 ahead = engine::Cross(view.right(), view.up());
  Vec3 flatAhead = Vec3{ahead.x, 0.0f, ahead.z}.Normalized();
  if (flatAhead == Vec3{}) flatAhead = Vec3::Forward();  // looking straight down or up
  const Vec3 flatRight{flatAhead.z, 0.0f, -flatAhead.x};
  const Vec3 toLight = (flatRight * kToLight.x + Vec3::Up() * kToLight.y + flatAhead * kToLight.z).Normalized();
  toLight_ = view.DirectionToView(toLight);
  up_ = view.DirectionToView(Vec3::Up());
}

void MeshPainter::Add(std::span<engine::MeshRenderer* const> meshes, const CameraView& view, TriangleList& out) {
  BeginView(view);
  for (const engine::MeshRenderer* mesh : meshes) {
    const engine::Mat4 toView = view.worldToView() * mesh->transform().WorldMatrix() *
                                engine::Mat4::TRS(mesh->offset(), engine::Quat::Identity(), Vec3::One());
    AddShape(mesh->kind(), mesh->material(), toView, mesh->size(), mesh->depthBias(), view, out);
  }
}

void MeshPainter::Add(std::span<const engine::ModelShape> shapes, const engine::Mat4& modelToWorld,
                      const CameraView& view, TriangleList& out) {
  BeginView(view);
  const engine::Mat4 toView = view.worldToView() * modelToWorld;
  for (const engine::ModelShape& shape : shapes) {
    AddShape(shape.kind, shape.material, toView * shape.placement, shape.size, shape.depthBias, view, out);
  }
}

float MeshPainter::Shade(const Vec3& n) const {
  return kAmbient + kDiffuse * std::max(0.0f, engine::Dot(n, toLight_)) + kSky * (0.5f + 0.5f * engine::Dot(n, up_));
}

void MeshPainter::AddShape(engine::MeshKind kind, const engine::Material* material, const engine::Mat4& toView,
                           const Vec3& size, float depthBias, const CameraView& view, TriangleList& out) {
  // A shape whose bounding ball is wholly off the screen costs nothing more.
  const Vec3 centre = toView.MultiplyPoint({});
  const float stretch = LargestStretch(toView);
  const float reach = 0.5f * size.Length() * stretch;
  if (centre.z + reach < view.nearClip() || centre.z - reach > view.farClip()) return;
  if (centre.z - reach > view.nearClip()) {
    const Vec2 at = view.Project(centre);
    const float onScreen = reach * view.PixelsPerUnit(centre.z - reach);
    if (at.x + onScreen < 0.0f || at.y + onScreen < 0.0f || at.x - onScreen > static_cast<float>(view.width()) ||
        at.y - onScreen > static_cast<float>(view.height()))
      return;
  }
  // The detail its size on screen needs, judged by the circles its segments
  // go round (about y; a sphere is round every way): a shape reaching behind
  // the near plane is as large as shapes get.
  const float across = std::max(std::fabs(size.x), std::fabs(size.z));
  const float round = kind == engine::MeshKind::Sphere ? std::max(across, std::fabs(size.y)) : across;
  const float radius = 0.5f * round * stretch;
  int detail = centre.z - radius > view.nearClip()
                   ? MeshLibrary::DetailFor(radius * view.PixelsPerUnit(centre.z - radius))
                   : MeshLibrary::kDetailLevels - 1;
  // Cylinders and cones are props (a floor's rim, a stage, a hat): finer
  // than the default, a large one's caps become fans of long slivers, each
  // costing its rows however little of it shows.
  if (kind == engine::MeshKind::Cylinder || kind == engine::MeshKind::Cone)
    detail = std::min(detail, MeshLibrary::kDefaultDetail);
  const UnitMesh& unit = library_.Get(kind, detail);
  const float bias = depthBias * stretch;

  viewVertices_.resize(unit.vertices.size());
  bool anyAhead = false;
  bool anyWithinFar = false;
  for (std::size_t i = 0; i < unit.vertices.size(); ++i) {
    const Vec3 v = toView.MultiplyPoint(MeshLibrary::Place(unit.vertices[i], kind, size));
    viewVertices_[i] = v;
    anyAhead = anyAhead || v.z >= view.nearClip();
    anyWithinFar = anyWithinFar || v.z <= view.farClip();
  }
  if (!anyAhead || !anyWithinFar) return;

  const engine::Color color = material ? material->color : kFallbackColor;
  const bool emissive = material && material->emissive;
  const bool litAtCorners = unit.closed && !emissive;
  // Corners are lit when a face turned to the camera first needs them: the
  // far half of a shape costs no lighting.
  const NormalMap normals(toView);
  if (litAtCorners) {
    vertexColours_.resize(unit.vertices.size());
    vertexLit_.assign(unit.vertices.size(), 0);
  }
  auto colourOf = [&](std::uint16_t i) {
    if (!vertexLit_[i]) {
      const Vec3 n = normals.Apply(MeshLibrary::PlaceNormal(unit.vertices[i], kind, size)).Normalized();
      const float shade = Shade(n);
      vertexColours_[i] = ToSdlColor({color.r * shade, color.g * shade, color.b * shade, color.a});
      vertexLit_[i] = 1;
    }
    return vertexColours_[i];
  };
  // A mirroring transform (a negative scale) turns the winding inside out.
  const float outward = Determinant3(toView) * size.x * size.y * size.z < 0.0f ? -1.0f : 1.0f;
  // Each face first: which way it is seen, its colour and its depth; its
  // edges' kinds depend on its neighbours'.
  faces_.resize(unit.triangles.size());
  for (std::size_t k = 0; k < unit.triangles.size(); ++k) {
    const auto& t = unit.triangles[k];
    const Vec3& a = viewVertices_[t[0]];
    const Vec3& b = viewVertices_[t[1]];
    const Vec3& c = viewVertices_[t[2]];
    const Vec3 normal = engine::Cross(b - a, c - a);
    // The camera sits at the view-space origin: a face whose normal points
    // away from it is seen from behind.
    Face& face = faces_[k];
    face.away = engine::Dot(normal * outward, a) >= 0.0f;
    if (face.away && unit.closed) continue;
    face.depth = std::max({a.z, b.z, c.z}) - bias;
    if (litAtCorners) {
      // Lit at its corners, which its edges compare (the face's own colour
      // only says it is opaque).
      for (const std::uint16_t corner : t) colourOf(corner);
      face.colour = ToSdlColor(color);
    } else if (emissive) {
      face.colour = ToSdlColor(color);
    } else {
      // Lit as its side toward the camera faces.
      const Vec3 n = normal.Normalized();
      const float shade = Shade(engine::Dot(n, a) > 0.0f ? -n : n);
      face.colour = ToSdlColor({color.r * shade, color.g * shade, color.b * shade, color.a});
    }
  }
  // The colour along edge e of face k, as that face shows it.
  auto along = [&](std::size_t k, int e) {
    if (!litAtCorners) return faces_[k].colour;
    const auto& t = unit.triangles[k];
    const SDL_Color a = vertexColours_[t[static_cast<std::size_t>(e)]];
    const SDL_Color b = vertexColours_[t[static_cast<std::size_t>(e + 1) % 3]];
    return SDL_Color{static_cast<Uint8>((a.r + b.r) / 2), static_cast<Uint8>((a.g + b.g) / 2),
                     static_cast<Uint8>((a.b + b.b) / 2), a.a};
  };
  for (std::size_t k = 0; k < unit.triangles.size(); ++k) {
    const auto& t = unit.triangles[k];
    const Face& face = faces_[k];
    if (face.away && unit.closed) continue;
    // The outline of what the camera sees is smooth: edges on the shape's
    // border and where the surface turns from facing the camera to facing
    // away (the far side hidden, or, on an open shape, seen from behind).
    // Between two faces of an opaque surface whose shades differ along
    // their edge, the one drawn first (the nearer, or the later added)
    // takes a crease.
    EdgeMask edges = kHardEdges;
    for (int e = 0; e < 3; ++e) {
      const std::uint16_t other = unit.neighbours[k][static_cast<std::size_t>(e)];
      if (other == UnitMesh::kNoNeighbour || faces_[other].away != face.away) {
        edges |= EdgeBit(e);
        continue;
      }
      // Faces lit at the same two corners show one shade along their edge.
      const std::uint8_t meeting = unit.across[k][static_cast<std::size_t>(e)];
      if (litAtCorners && (meeting & UnitMesh::kSameVertices)) continue;
      const Face& next = faces_[other];
      const bool first = face.depth < next.depth || (face.depth == next.depth && k > other);
      if (!first || face.colour.a != 255) continue;
      if (Contrasting(along(k, e), along(other, meeting & 3))) edges |= CreaseBit(e);
    }
    Vec3 tri[3] = {viewVertices_[t[0]], viewVertices_[t[1]], viewVertices_[t[2]]};
    if (litAtCorners) {
      const SDL_Color colours[3] = {vertexColours_[t[0]], vertexColours_[t[1]], vertexColours_[t[2]]};
      AddCorners(tri, colours, edges, face.depth, view, out);
      continue;
    }
    if (face.away) {
      // The other side of an open shape, wound the other way: its edges
      // 0, 1, 2 become 2, 1, 0.
      std::swap(tri[1], tri[2]);
      const EdgeMask middle = static_cast<EdgeMask>(edges & (EdgeBit(1) | CreaseBit(1)));
      edges = static_cast<EdgeMask>(middle | (edges & (EdgeBit(0) | CreaseBit(0))) << 2 |
                                    (edges & (EdgeBit(2) | CreaseBit(2))) >> 2);
    }
    AddFlat(tri, face.colour, edges, face.depth, view, out);
  }
}

void MeshPainter::AddFlat(const Vec3 (&tri)[3], SDL_Color colour, EdgeMask edges, float depth, const CameraView& view,
                          TriangleList& out) const {
  const OnScreen face = Place(tri, nullptr, edges, view);
  if (face.count) out.AddPolygon(face.points, face.count, face.edges, colour, depth);
}

void MeshPainter::AddCorners(const Vec3 (&tri)[3], const SDL_Color (&colours)[3], EdgeMask edges, float depth,
                             const CameraView& view, TriangleList& out) const {
  const OnScreen face = Place(tri, colours, edges, view);
  if (!face.count) return;
  const Vec2(&p)[12] = face.points;
  // A face of a few pixels shows no gradient either: its corners' average.
  float area = 0.0f;
  for (int i = 1; i + 1 < face.count; ++i) {
    const Vec2 e1 = p[i] - p[0];
    const Vec2 e2 = p[i + 1] - p[0];
    area += 0.5f * std::fabs(e1.x * e2.y - e1.y * e2.x);
  }
  constexpr float kSmallFace = 30.0f;  // pixels
  if (area < kSmallFace || (NearlySame(colours[0], colours[1]) && NearlySame(colours[0], colours[2]) &&
                            NearlySame(colours[1], colours[2]))) {
    out.AddPolygon(p, face.count, face.edges, Mean(colours), depth);
    return;
  }
  // Cut to the guard band, the polygon's points are new ones: their colours
  // come from the plane through the corners cut to the near plane.
  SDL_Color corner[12];
  if (face.count == face.cutCount) {
    std::copy(face.cutColours, face.cutColours + face.cutCount, corner);
  } else {
    SDL_FPoint through[3];
    for (int i = 0; i < 3; ++i) {
      const Vec2 q = view.Project(face.cut[i]);
      through[i] = {q.x, q.y};
    }
    const SDL_Color first[3] = {face.cutColours[0], face.cutColours[1], face.cutColours[2]};
    const std::optional<ShadePlane> plane = ShadePlane::Through(through, first);
    for (int i = 0; i < face.count; ++i) corner[i] = plane ? plane->At(p[i].x, p[i].y) : colours[0];
  }
  out.AddShadedPolygon(p, corner, face.count, face.edges, depth);
}

}  // namespace platform
