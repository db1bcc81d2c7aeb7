#pragma once

#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/runtime/runtime.h"

// The getter shared by every singleton base: the registered instance, else the
// first loaded, active T in any open scene, else a new object carrying a T.
namespace singleton_detail {

enum class NewObject { Plain, HiddenNeverSaved };

// `instance` holds T or a base of T.
template <class T, class Registered>
T& FindOrCreate(engine::Ref<Registered>& instance, NewObject kind) {
  if (Registered* existing = instance.get()) return static_cast<T&>(*existing);
  engine::Runtime& rt = engine::Runtime::Get();
  if (T* found = rt.FindFirst<T>()) {
    instance = found;
    return *found;
  }
  engine::SceneObject& object = rt.CreateObject(engine::TypeName<T>());
  if (kind == NewObject::HiddenNeverSaved) object.SetHiddenNeverSaved();
  // Outside a construction scope adding the component runs its creation hook
  // now, which registers it; storing it as well covers a getter called while a
  // scene is being built, when hooks are held back.
  T& created = object.AddComponent<T>();
  if (!instance.get()) instance = &created;
  return static_cast<T&>(*instance.get());
}

}  // namespace singleton_detail
