#pragma once

#include "engine/scene/script_component.h"
#include "framework/singleton/singleton_instance.h"

// The three singleton behaviours. The framework (ZKSDK) and the publisher SDK
// (TarvoSDK) each name their own copies of them; both copies derive from these.
// Every base is reached through T::Instance(), which finds or creates the
// instance; subclasses that override the creation hook call the base's first.
// The registration is per thread, like the current runtime it belongs to.
namespace singleton_detail {

// The newest created replaces the registered instance; neither is destroyed.
template <class T>
class LastWinsSingleton : public engine::ScriptComponent {
 public:
  static T& Instance() { return FindOrCreate<T>(_instance(), NewObject::Plain); }
  // Whether an instance is registered now (never creates one).
  static bool Exists() { return _instance().get() != nullptr; }

 protected:
  void OnCreated() override { _instance() = static_cast<T*>(this); }

 private:
  // Per thread, like the current runtime it belongs to. (A function static:
  // gcc 12 cannot define a thread_local inline member of a class template.)
  static engine::Ref<T>& _instance() {
    static thread_local engine::Ref<T> registered;
    return registered;
  }
};

// The first instance wins; a later one destroys its own object. With
// `keepAcrossScenes` the winner also marks itself to survive scene loads.
// The winner is held as this base, so T need be complete only where Instance()
// is called: a lower layer's class may derive from the singleton of a higher
// layer's subclass (the remote configuration's base is one).
template <class T, bool keepAcrossScenes>
class FirstWinsSingleton : public engine::ScriptComponent {
 public:
  static T& Instance() { return FindOrCreate<T>(_instance(), NewObject::Plain); }
  static bool Exists() { return _instance().get() != nullptr; }

 protected:
  void OnCreated() override {
    if (!_instance().get()) {
      _instance() = this;
      if constexpr (keepAcrossScenes) sceneObject().KeepAcrossScenes();
    } else if (_instance().get() != this) {
      runtime().Destroy(sceneObject());
    }
  }

 private:
  // Per thread, like the current runtime it belongs to. (A function static:
  // gcc 12 cannot define a thread_local inline member of a class template.)
  static engine::Ref<FirstWinsSingleton>& _instance() {
    static thread_local engine::Ref<FirstWinsSingleton> registered;
    return registered;
  }
};

// The newest wins: each new instance destroys every older one, and survives
// scene loads. Objects made on demand are hidden and never saved.
template <class T>
class NewestWinsSingleton : public engine::ScriptComponent {
 public:
  static T& Instance() { return FindOrCreate<T>(_instance(), NewObject::HiddenNeverSaved); }
  static bool Exists() { return _instance().get() != nullptr; }

  // Game time at which this instance ran its creation hook.
  float InitializationTime = 0.0f;

 protected:
  void OnCreated() override {
    InitializationTime = static_cast<float>(runtime().clock().time());
    sceneObject().KeepAcrossScenes();
    for (T* other : runtime().template FindAll<T>()) {
      // Equal times destroy nothing: two created in the same frame both stay.
      if (other != static_cast<T*>(this) && InitializationTime > other->InitializationTime) {
        runtime().Destroy(other->sceneObject());
      }
    }
    // An older instance destroyed above is deleted at the end of the frame;
    // until then it still counts as registered.
    if (!_instance().get()) _instance() = static_cast<T*>(this);
  }

 private:
  // Per thread, like the current runtime it belongs to. (A function static:
  // gcc 12 cannot define a thread_local inline member of a class template.)
  static engine::Ref<T>& _instance() {
    static thread_local engine::Ref<T> registered;
    return registered;
  }
};

}  // namespace singleton_detail
