/*
 * Implements the parts of a scene object that reach beyond its own fields: activation follows the
 * transform chain, surviving scene loads is a flag kept on the root, and new components are passed
 * to the runtime.
 */
#include "engine/scene/scene_object.h"

#include "engine/runtime/runtime.h"

namespace engine {

SceneObject::SceneObject(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
    if (!t->sceneObject().activeSelf_) return false;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive ancestor both readings are false, so only the flag changes and no hooks run.
  const bool before = activeInHierarchy();
  activeSelf_ = active;
  const bool after = activeInHierarchy();
  if (before != after) runtime_.PropagateActivation(*this, after);
}

void SceneObject::KeepAcrossScenes() { transform_.root().sceneObject().keepAcrossScenes_ = true; }

bool SceneObject::keepsAcrossScenes() const { return transform_.root().sceneObject().keepAcrossScenes_; }

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& ref = *component;
  // Stored before registering, because registration may run hooks that look the component up here.
  components_.push_back(std::move(component));
  runtime_.RegisterComponent(ref);
}

}  // namespace engine
