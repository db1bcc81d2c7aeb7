#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Runtime;

// A node of the scene tree: a name, an activation flag, a Transform and the
// components attached to it. Objects are made by Runtime::CreateObject and
// owned by the runtime; Destroy takes effect at the end of the frame.
class SceneObject final : public Object {
 public:
  SceneObject(Runtime& runtime, std::string name);
  ~SceneObject() override;

  Runtime& runtime() const { return runtime_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // --- activation
  // The object's own flag.
  bool activeSelf() const { return activeSelf_; }
  // Own flag and every ancestor's: what decides whether hooks run.
  bool activeInHierarchy() const;
  // Switching changes the hierarchy state of the whole subtree; components whose
  // state changes get their enabling or disabling hook (and, on the first
  // activation, their creation hook).
  void SetActive(bool active);

  // --- survival across scene loads
  // Marks this object's root as surviving scene loads.
  void KeepAcrossScenes();
  bool keepsAcrossScenes() const;
  // Hidden and never saved: belongs to no scene, so no scene load unloads it.
  void SetHiddenNeverSaved() { hiddenNeverSaved_ = true; }
  bool hiddenNeverSaved() const { return hiddenNeverSaved_; }
  // The load generation of the scene this object was made in.
  int sceneId() const { return sceneId_; }

  bool destroyRequested() const { return destroyRequested_; }

  // --- components
  // Constructs T on this object. Inside a ConstructionScope its hooks wait for
  // the scope to close; otherwise creation (and enabling, for an active object)
  // run before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    ref.Component::typeSlot_ = TypeSlot<Component, T>();
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = c->template As<T>(); t && !c->destroyRequested()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = c->template As<T>(); t && !c->destroyRequested()) out.push_back(t);
    }
    return out;
  }
  // This object or the nearest ancestor carrying a T.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
      if (T* found = t->sceneObject().template GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // Depth-first: this object, then its descendants in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const Transform* child : transform_.children()) {
      if (T* found = child->sceneObject().template GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Runtime;
  void Attach(std::unique_ptr<Component> component);

  Runtime& runtime_;
  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool keepAcrossScenes_ = false;
  bool hiddenNeverSaved_ = false;
  bool destroyRequested_ = false;
  int sceneId_ = 0;
  std::size_t registryIndex_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
