#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class SceneObject;

// Templates by resource path ("Popups/GameWinPopup"). A template is builder
// code that makes a fresh copy of a tree of scene objects under a parent.
//
//   resources.Register("Popups/MessagePopup", [](Runtime& rt, SceneObject* parent) -> SceneObject& {...});
//   SceneObject* popup = resources.Instantiate("Popups/MessagePopup", container);
class Resources {
 public:
  // Builds the copy as a child of `parent` (a root when null) and returns its root.
  using TemplateBuilder = std::function<SceneObject&(Runtime&, SceneObject* parent)>;

  explicit Resources(Runtime& runtime) : runtime_(runtime) {}

  void Register(std::string path, TemplateBuilder builder);
  bool Has(std::string_view path) const;
  // Every registered path that starts with `prefix`, in order ("Popups/").
  std::vector<std::string> PathsUnder(std::string_view prefix) const;
  // A new copy of the template: creation and enabling hooks run once the whole
  // copy exists, before this returns. An unknown path logs an error and gives
  // nullptr.
  SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);

 private:
  Runtime& runtime_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
};

}  // namespace engine
