#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_slot.h"

namespace engine {

class Collider;
class Runtime;
class SceneObject;
class Transform;

// Base of everything attached to a scene object. The engine calls the hooks
// below; all have empty defaults. Order for one component:
//
//   OnCreated      once, when the component first exists on an active object
//                  (after the whole template or scene around it is built)
//   OnEnabled      each time it becomes active and enabled
//   OnFirstFrame   once, at the start of the first frame it is active and
//                  enabled in (a component made during a frame gets it before
//                  its first OnFrame, in the next frame)
//   OnPhysicsStep  every fixed physics step (none while the time scale is 0)
//   contacts       after each physics step, for overlaps that began or ended
//   OnFrame        every frame
//   OnDisabled     each time it stops being active and enabled (also before
//                  destruction); its timed sequences stop here
//   OnDestroyed    once, when it is deleted (only if OnCreated ran)
//   OnAppPause     when the application goes to or returns from the background
//
// Runtime::Tick documents where each hook falls within a frame. The empty
// defaults of OnFrame and OnPhysicsStep tell the runtime that this component
// has nothing to do there, so the loops stop visiting it: an override must not
// call them.
class Component : public Object {
 public:
  ~Component() override = default;

  SceneObject& sceneObject() const { return *object_; }
  Transform& transform() const;
  Runtime& runtime() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and its enabling hook has run.
  bool IsActiveAndEnabled() const { return enabledDelivered_; }
  bool destroyRequested() const { return destroyRequested_; }

  template <class T>
  T* GetComponent() const;

  // This component as a T, or nullptr when it is none. A final T is told by
  // the component's exact type, a number compare. For other types, whether
  // the exact type is a T is asked once (a dynamic_cast) and remembered per
  // thread, so the usual answer, no, costs a table lookup; a yes still takes
  // the cast unless T is a plain subclass of Component.
  template <class T>
  T* As() {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
      return typeSlot_ == TypeSlot<Component, T>() ? static_cast<T*>(this) : nullptr;
    } else {
      if (typeSlot_ == kNoTypeSlot) return dynamic_cast<T*>(this);
      thread_local std::vector<signed char> isA;  // by exact type's slot: 0 not asked yet, 1 yes, -1 no
      if (typeSlot_ >= isA.size()) isA.resize(typeSlot_ + 1, 0);
      signed char& known = isA[typeSlot_];
      if (known == 0) known = dynamic_cast<T*>(this) != nullptr ? 1 : -1;
      if (known < 0) return nullptr;
      if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(this);
      } else {
        return dynamic_cast<T*>(this);
      }
    }
  }
  template <class T>
  const T* As() const {
    return const_cast<Component*>(this)->As<T>();
  }
  template <class T>
  bool Is() const {
    return As<T>() != nullptr;
  }

 protected:
  Component() = default;

  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() { wantsFrames_ = false; }
  virtual void OnPhysicsStep() { wantsSteps_ = false; }
  virtual void OnTriggerEntered(Collider& /*other*/) {}
  virtual void OnTriggerLeft(Collider& /*other*/) {}
  virtual void OnCollisionEntered(Collider& /*other*/) {}
  virtual void OnCollisionLeft(Collider& /*other*/) {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool /*paused*/) {}

 private:
  friend class Runtime;
  friend class SceneObject;
  friend struct ComponentHooks;

  SceneObject* object_ = nullptr;
  static constexpr std::size_t kNoTypeSlot = std::numeric_limits<std::size_t>::max();
  // The slot of the exact type it was made as (SceneObject::AddComponent).
  std::size_t typeSlot_ = kNoTypeSlot;
  bool enabled_ = true;
  bool created_ = false;
  bool enabledDelivered_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
  // Cleared by the empty per-frame and per-step defaults, the first time the
  // runtime calls them.
  bool wantsFrames_ = true;
  bool wantsSteps_ = true;
  std::size_t registryIndex_ = 0;
  // Places in the runtime's per-frame and per-step lists.
  std::size_t frameSlot_ = 0;
  std::size_t stepSlot_ = 0;
};

// The engine systems' way to deliver contact hooks (the hooks stay protected
// for everyone else).
struct ComponentHooks {
  static void TriggerEntered(Component& c, Collider& other) { c.OnTriggerEntered(other); }
  static void TriggerLeft(Component& c, Collider& other) { c.OnTriggerLeft(other); }
  static void CollisionEntered(Component& c, Collider& other) { c.OnCollisionEntered(other); }
  static void CollisionLeft(Component& c, Collider& other) { c.OnCollisionLeft(other); }
};

}  // namespace engine
