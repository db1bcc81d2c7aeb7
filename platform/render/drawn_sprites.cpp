/*
 * Keeps a per-runtime table from sprite names to triangle spans, created by the first call to Of.
 */
#include "platform/render/drawn_sprites.h"

#include "engine/runtime/runtime.h"

namespace platform {

DrawnSprites& DrawnSprites::Of(engine::Runtime& runtime) {
  if (auto* sprites = runtime.FindSystem<DrawnSprites>()) return *sprites;
  return runtime.AddSystem<DrawnSprites>();
}

void DrawnSprites::Register(const std::string& name, std::span<const UnitTriangle> triangles) {
  // Registering a name again replaces its span; only the view is stored, not the triangles.
  sprites_.insert_or_assign(name, triangles);
}

std::span<const UnitTriangle> DrawnSprites::Find(std::string_view name) const {
  const auto it = sprites_.find(name);
  return it == sprites_.end() ? std::span<const UnitTriangle>{} : it->second;
}

}  // namespace platform
