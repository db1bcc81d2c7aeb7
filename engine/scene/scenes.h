#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

// The progress of one asynchronous scene load. Progress climbs to 0.9 over a
// few frames and holds there until activation is allowed; activation then
// happens at the end of a frame, after which progress is 1 and isDone true.
class SceneLoad {
 public:
  SceneLoad() = default;
  bool valid() const { return state_ != nullptr; }
  float progress() const { return state_ ? state_->progress : 0.0f; }
  bool isDone() const { return state_ && state_->done; }
  bool allowSceneActivation() const { return state_ && state_->allowActivation; }
  void SetAllowSceneActivation(bool allow) {
    if (state_) state_->allowActivation = allow;
  }
  const std::string& sceneName() const;

 private:
  friend class Scenes;
  struct State {
    std::string scene;
    float progress = 0.0f;
    bool allowActivation = true;
    bool done = false;
  };
  explicit SceneLoad(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

// Scenes by name, each a builder that makes the scene's objects. Loading a scene
// replaces the current one: every root object not marked to survive scene
// loads (or hidden and never saved) is destroyed with its hooks, then the
// builder runs inside a construction scope.
class Scenes {
 public:
  using SceneBuilder = std::function<void(Runtime&)>;

  explicit Scenes(Runtime& runtime) : runtime_(runtime) {}

  void Register(std::string name, SceneBuilder builder);
  bool Has(std::string_view name) const;
  // Replaces the scene at once. An unknown name logs an error and changes nothing.
  [[nodiscard]] bool Load(std::string_view name);
  // Starts an asynchronous load (activation allowed by default; set it false to
  // hold at 0.9). Loads requested while one is pending run one after another.
  // An unknown name logs an error and gives an invalid handle.
  [[nodiscard]] SceneLoad LoadAsync(std::string_view name);
  const std::string& activeScene() const { return active_; }
  // Scenes activated so far; every object records the load it was made in.
  int loadCount() const { return loadCount_; }

  // Called by the runtime at the end of every frame.
  void Update();

 private:
  void Activate(const std::string& name);

  Runtime& runtime_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::shared_ptr<SceneLoad::State>> pending_;
  std::string active_;
  int loadCount_ = 0;
};

}  // namespace engine
