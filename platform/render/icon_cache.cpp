#include "platform/render/icon_cache.h"

#include <SDL.h>

#include <vector>

#include "platform/render/downsample.h"
#include "platform/render/sdl_color.h"

namespace platform {

namespace {

// Icons larger than this on screen are drawn as triangles instead: a texture
// that size would cost more memory than the blit saves.
constexpr int kMaxSide = 1024;
constexpr int kSupersample = 2;

}  // namespace

IconCache::Icon IconCache::Get(std::span<const UnitTriangle> icon, int width, int height, SDL_Color tint) {
  if (icon.empty() || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return {};
  // Icons are told apart by where their triangles live: SpriteIcons keeps
  // each icon's triangles in one place for its whole life.
  const Key key{icon.data(), width, height,
                static_cast<std::uint32_t>(tint.r) << 16 | static_cast<std::uint32_t>(tint.g) << 8 | tint.b};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    SurfacePtr pixels = Rasterize(icon, width, height, tint);
    TexturePtr texture(pixels ? SDL_CreateTextureFromSurface(renderer_, pixels.get()) : nullptr);
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    if (!texture) pixels.reset();
    it = entries_.emplace(key, Entry{std::move(texture), std::move(pixels), stamps_.now()}).first;
  }
  it->second.lastUsed = stamps_.now();
  return {it->second.texture.get(), it->second.pixels.get()};
}

void IconCache::EndFrame() { stamps_.EndFrame(entries_); }

SurfacePtr IconCache::Rasterize(std::span<const UnitTriangle> icon, int width, int height, SDL_Color tint) const {
  const int w = width * kSupersample;
  const int h = height * kSupersample;
  SurfacePtr big(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!big) return nullptr;
  RendererPtr painter(SDL_CreateSoftwareRenderer(big.get()));
  if (!painter) return nullptr;
  SDL_SetRenderDrawBlendMode(painter.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(painter.get(), 0, 0, 0, 0);
  SDL_RenderClear(painter.get());
  // Later shapes replace what they cover, alpha included: the icon's own
  // pixels, as a sprite has them.
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(icon.size() * 3);
  const engine::Color multiply = engine::Color::Bytes(tint.r, tint.g, tint.b);
  for (const UnitTriangle& t : icon) {
    const SDL_Color c = ToSdlColor({t.color.r * multiply.r, t.color.g * multiply.g, t.color.b * multiply.b, t.color.a});
    for (const engine::Vec2& p : t.points) {
      vertices.push_back({{p.x * static_cast<float>(w), (1.0f - p.y) * static_cast<float>(h)}, c, {0, 0}});
    }
  }
  SDL_RenderGeometry(painter.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  SDL_RenderFlush(painter.get());

  return Downsampled(*big, kSupersample);
}

}  // namespace platform
