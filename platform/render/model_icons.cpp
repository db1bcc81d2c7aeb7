/*
 * Draws a model's shapes into a small picture with a clear background and keeps the result, so
 * that asking again for the same name, version and size costs only a lookup. On a miss, the shapes
 * go through the mesh painter into a triangle list, are sorted and drawn at twice the size, then
 * averaged down and uploaded as a texture. The scratch triangles and mask are shared by successive
 * pictures, so each drawing resets them first.
 */
#include "platform/render/model_icons.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/render/model_sprites.h"
#include "platform/render/camera_view.h"
#include "platform/render/downsample.h"
#include "platform/render/pixel_target.h"

namespace platform {

namespace {

using engine::Vec3;

constexpr int kSupersample = 2;
// A narrow lens, so the model shows nearly without perspective, as an icon.
constexpr float kFieldOfView = 20.0f;
constexpr float kMargin = 0.08f;  // of the picture, on each side

}  // namespace

IconCache::Icon ModelIcons::Get(const engine::ModelSprite& sprite, std::string_view name, std::uint64_t version,
                                int width, int height) {
  // Clamped before the lookup, so sizes past the limit share one entry, and a height of zero never
  // reaches the aspect division in Draw.
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  ++uses_;
  auto it = entries_.find(KeyView{name, version, width, height});
  if (it == entries_.end()) {
    // Room is made before drawing: the entry with the smallest use stamp, the one asked for
    // longest ago, goes, and pointers handed out for it go with it.
    if (entries_.size() >= kKept) {
      entries_.erase(std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
      }));
    }
    SurfacePtr pixels = Draw(sprite, width, height);
    TexturePtr texture(pixels ? SDL_CreateTextureFromSurface(renderer_, pixels.get()) : nullptr);
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // An entry holds both texture and pixels or neither. An empty one is kept too, so a failed
    // picture isn't drawn again on every call.
    if (!texture) pixels.reset();
    ++made_;
    it = entries_
             .emplace(Key{std::string(name), version, width, height},
                      Entry{std::move(texture), std::move(pixels), uses_})
             .first;
  }
  it->second.lastUsed = uses_;
  return {it->second.texture.get(), it->second.pixels.get()};
}

SurfacePtr ModelIcons::Draw(const engine::ModelSprite& sprite, int width, int height) {
  if (sprite.shapes.empty()) return nullptr;
  const int w = width * kSupersample;
  const int h = height * kSupersample;
  SurfacePtr big(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!big) return nullptr;
  SDL_FillRect(big.get(), nullptr, 0);  // clear: the picture's background shows what is behind it
  const std::optional<PixelTarget> pixels = PixelTarget::Of(big.get(), {0, 0, w, h});
  if (!pixels) return nullptr;

  // The model turned as asked, seen from in front and above: its bounds (the
  // corners of each shape's box) in the camera's frame give the framing.
  const engine::Mat4 model = engine::Mat4::TRS({}, engine::Quat::Euler(0.0f, sprite.yaw, 0.0f), Vec3::One());
  const engine::Quat turn = engine::Quat::Euler(sprite.pitch, 180.0f, 0.0f);
  const engine::Quat toCamera = turn.Inverse();
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (const engine::ModelShape& shape : sprite.shapes) {
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 unit{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
      Vec3 inModel = shape.placement.MultiplyPoint(engine::Scale(unit, shape.size));
      // Corners below framedFrom are raised to it, so what hangs lower doesn't widen the framing,
      // though it is still drawn.
      inModel.y = std::max(inModel.y, sprite.framedFrom);
      const Vec3 p = toCamera * model.MultiplyPoint(inModel);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
  }
  const float tanHalf = std::tan(0.5f * kFieldOfView * engine::mathf::kDegToRad);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const float fill = 1.0f - 2.0f * kMargin;
  const float halfWidth = 0.5f * (hi.x - lo.x) / fill;
  const float halfHeight = 0.5f * (hi.y - lo.y) / fill;
  // The frame must fit at the box's nearest face, hence the added half depth. A 2 x 2 x 2 box in a
  // square picture: 1 / 0.84 = 1.19, over tan 10° = 0.176 gives 6.75, plus 1 is 7.75.
  const float distance = std::max(halfHeight / tanHalf, halfWidth / (tanHalf * aspect)) + 0.5f * (hi.z - lo.z);
  // The bounds were measured in the camera's turned frame, so their middle is turned back into the
  // world.
  const Vec3 centre = turn * Vec3{0.5f * (lo.x + hi.x), 0.5f * (lo.y + hi.y), 0.5f * (lo.z + hi.z)};
  const Vec3 eye = centre - turn * Vec3::Forward() * distance;
  const CameraView view(eye, turn, kFieldOfView, 0.05f * distance, 4.0f * distance, w, h);

  triangles_.Clear();
  painter_.Add(sprite.shapes, model, view, triangles_);
  triangles_.SortFarToNear();
  mask_.Reset(w, h);
  triangles_.DrawSceneOnClear(*pixels, mask_);
  return Downsampled(*big, kSupersample);
}

}  // namespace platform
