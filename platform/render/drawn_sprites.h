#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/engine_system.h"
#include "platform/render/fill_clip.h"

namespace engine {
class Runtime;
}

namespace platform {

// Flat sprites the game draws itself (its mark), registered under a sprite
// name for the runtime and drawn like the renderer's built-in icons: an image
// with that sprite shows them, tinted by its colour.
//
//   platform::DrawnSprites::Of(runtime).Register("ui/title_mark", content::LogoMark());
class DrawnSprites final : public engine::EngineSystem {
 public:
  // The runtime's sprites, added on first use.
  static DrawnSprites& Of(engine::Runtime& runtime);

  // `triangles` must stay where they are while the runtime draws them (the
  // content that draws them keeps them for the whole run).
  void Register(const std::string& name, std::span<const UnitTriangle> triangles);
  // The triangles under that name, or an empty span.
  std::span<const UnitTriangle> Find(std::string_view name) const;

 private:
  std::map<std::string, std::span<const UnitTriangle>, std::less<>> sprites_;
};

}  // namespace platform
