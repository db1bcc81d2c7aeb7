/*
 * Keeps models by name in a system added to the runtime on first use, and counts registrations.
 */
#include "engine/render/model_sprites.h"

#include <utility>

#include "engine/runtime/runtime.h"

namespace engine {

ModelSprites& ModelSprites::Of(Runtime& runtime) {
  if (auto* sprites = runtime.FindSystem<ModelSprites>()) return *sprites;
  return runtime.AddSystem<ModelSprites>();
}

void ModelSprites::Register(const std::string& name, ModelSprite sprite) {
  sprites_.insert_or_assign(name, std::move(sprite));
  ++version_;
}

const ModelSprite* ModelSprites::Find(std::string_view name) const {
  // The map's std::less<> compares a string_view with the keys directly, so no std::string is
  // built.
  const auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
