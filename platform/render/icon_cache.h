#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>

#include "platform/render/fill_clip.h"
#include "platform/render/frame_stamps.h"
#include "platform/sdl/sdl_handles.h"

struct SDL_Renderer;
struct SDL_Color;

namespace platform {

// Built-in icons rasterized into textures at the size and in the tint they
// are drawn, kept while they are drawn. An icon as a texture costs one blit
// where its triangles would cost one draw each, and a translucent triangle
// costs the software renderer a scratch surface of its own; it is also
// smoother, drawn at twice the size and averaged down. The tint is baked in
// because the software renderer blits an untinted texture several times
// faster than it modulates one.
//
//   IconCache icons(renderer);
//   IconCache::Icon i = icons.Get(spriteIcons.Find("coin"), 90, 90, {255, 255, 255, 255});
//   ...draw t...
//   icons.EndFrame();
class IconCache {
 public:
  explicit IconCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  IconCache(const IconCache&) = delete;
  IconCache& operator=(const IconCache&) = delete;

  // `icon` (from SpriteIcons, so its storage lives as long as they do) at
  // `width` x `height` pixels, its colours multiplied by `tint` (alpha
  // ignored: fades go through the texture's alpha); nullptr for an empty size
  // or when SDL cannot make the texture. Owned by the cache, valid until the
  // next EndFrame.
  struct Icon {
    SDL_Texture* texture = nullptr;
    const SDL_Surface* pixels = nullptr;  // the same, ARGB8888, in memory
  };
  Icon Get(std::span<const UnitTriangle> icon, int width, int height, SDL_Color tint);
  // Ends a frame: icons not drawn for a while are freed.
  void EndFrame();

  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    const UnitTriangle* icon;
    int width;
    int height;
    std::uint32_t tint;  // 0xRRGGBB
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.icon) ^ (static_cast<std::size_t>(k.width) * 73856093u) ^
             (static_cast<std::size_t>(k.height) * 19349663u) ^ (static_cast<std::size_t>(k.tint) * 83492791u);
    }
  };
  struct Entry {
    TexturePtr texture;
    SurfacePtr pixels;
    std::uint64_t lastUsed;
  };

  // The icon's pixels; nullptr when SDL cannot make them.
  SurfacePtr Rasterize(std::span<const UnitTriangle> icon, int width, int height, SDL_Color tint) const;

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  FrameStamps stamps_;
};

}  // namespace platform
