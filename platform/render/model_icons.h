#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/render/coverage_mask.h"
#include "platform/render/icon_cache.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/triangle_list.h"
#include "platform/sdl/sdl_handles.h"

struct SDL_Renderer;

namespace engine {
struct ModelSprite;
}

namespace platform {

// Pictures of model sprites (engine::ModelSprites): the model lit and shaded
// as the scene is, framed to fill the picture with a small margin, on a clear
// background, drawn off screen once per model and size and kept. A shop of
// twenty cells makes twenty pictures when it first opens and none after,
// however long it stays up or however often it opens again.
//
//   ModelIcons icons(renderer);
//   IconCache::Icon i = icons.Get(sprite, "skin_3", sprites.version(), 180, 180);
class ModelIcons {
 public:
  // The largest side a picture is made at; a larger image stretches it.
  static constexpr int kMaxSide = 512;
  // How many pictures are kept; past that the one drawn longest ago goes.
  static constexpr std::size_t kKept = 64;

  explicit ModelIcons(SDL_Renderer* renderer) : renderer_(renderer) {}
  ModelIcons(const ModelIcons&) = delete;
  ModelIcons& operator=(const ModelIcons&) = delete;

  // The picture of `sprite`, known as `name` in the registry's `version`, at
  // `width` x `height` pixels cut to 1..kMaxSide; empty when SDL cannot make
  // it or the model has no shapes. Owned here; valid until the next Get.
  [[nodiscard]] IconCache::Icon Get(const engine::ModelSprite& sprite, std::string_view name, std::uint64_t version,
                                    int width, int height);

  // Pictures made since this was made, and kept now.
  int made() const { return made_; }
  std::size_t size() const { return entries_.size(); }

 private:
  // Found by a view of the name, so a steady frame looks pictures up
  // without making a string.
  struct Key {
    std::string name;
    std::uint64_t version;
    int width;
    int height;
  };
  struct KeyView {
    std::string_view name;
    std::uint64_t version;
    int width;
    int height;
  };
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::forward_as_tuple(std::string_view(a.name), a.version, a.width, a.height) <
             std::forward_as_tuple(std::string_view(b.name), b.version, b.width, b.height);
    }
  };
  struct Entry {
    TexturePtr texture;
    SurfacePtr pixels;
    std::uint64_t lastUsed;
  };

  SurfacePtr Draw(const engine::ModelSprite& sprite, int width, int height);

  SDL_Renderer* renderer_;
  MeshPainter painter_;
  TriangleList triangles_;
  CoverageMask mask_;
  std::map<Key, Entry, KeyLess> entries_;
  std::uint64_t uses_ = 0;
  int made_ = 0;
};

}  // namespace platform
