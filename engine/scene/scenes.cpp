#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {

namespace {
// Progress gained per frame until the hold point: a load takes three frames to
// reach 0.9, like a small scene streaming in.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kHoldPoint = 0.9f;
}  // namespace

const std::string& SceneLoad::sceneName() const {
  static const std::string kNone;
  return state_ ? state_->scene : kNone;
}

void Scenes::Register(std::string name, SceneBuilder builder) {
  builders_.insert_or_assign(std::move(name), std::move(builder));
}

bool Scenes::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool Scenes::Load(std::string_view name) {
  if (!Has(name)) {
    log::Error(Str("scenes: no scene named '", name, "'"));
    return false;
  }
  Activate(std::string(name));
  return true;
}

SceneLoad Scenes::LoadAsync(std::string_view name) {
  if (!Has(name)) {
    log::Error(Str("scenes: no scene named '", name, "'"));
    return {};
  }
  auto state = std::make_shared<SceneLoad::State>();
  state->scene = std::string(name);
  pending_.push_back(state);
  return SceneLoad(state);
}

void Scenes::Update() {
  if (pending_.empty()) return;
  const auto state = pending_.front();
  if (state->progress < kHoldPoint) {
    state->progress = std::min(kHoldPoint, state->progress + kProgressPerFrame);
    return;
  }
  if (!state->allowActivation) return;
  pending_.erase(pending_.begin());
  Activate(state->scene);
  state->progress = 1.0f;
  state->done = true;
}

void Scenes::Activate(const std::string& name) {
  runtime_.UnloadSceneObjects();
  ++loadCount_;
  runtime_.SetCurrentSceneId(loadCount_);
  active_ = name;
  // Copy the builder: a scene's hooks may register or replace scenes.
  const SceneBuilder builder = builders_.at(name);
  ConstructionScope scope(runtime_);
  builder(runtime_);
}

}  // namespace engine
