/*
 * Keeps builder functions sorted by path and runs one for each copy asked for.
 */
#include "engine/resources/resources.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {

void Resources::Register(std::string path, TemplateBuilder builder) {
  templates_.insert_or_assign(std::move(path), std::move(builder));
}

bool Resources::Has(std::string_view path) const { return templates_.find(path) != templates_.end(); }

SceneObject* Resources::Instantiate(std::string_view path, SceneObject* parent) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    log::Error(Str("resources: no template at '", path, "'"));
    return nullptr;
  }
  SceneObject* root = nullptr;
  {
    // Creation and enabling hooks wait for this scope to close, so it must end before the return.
    ConstructionScope scope(runtime_);
    root = &it->second(runtime_, parent);
  }
  return root;
}

std::vector<std::string> Resources::PathsUnder(std::string_view prefix) const {
  std::vector<std::string> paths;
  // Sorted keys put all matches in one run starting at lower_bound, so the first path without the
  // prefix ends the search; an empty prefix gives every path.
  for (auto it = templates_.lower_bound(prefix); it != templates_.end() && it->first.starts_with(prefix); ++it) {
    paths.push_back(it->first);
  }
  return paths;
}

}  // namespace engine
