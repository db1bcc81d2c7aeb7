#pragma once

#include <cassert>
#include <concepts>
#include <memory>

namespace engine {

template <class T>
concept HasLife = requires(const T& t) {
  { t.Life() } -> std::convertible_to<std::weak_ptr<const void>>;
};

// A checked, non-owning reference to an engine object (a scene object, a
// component, or a transform). It never dangles: once the target is deleted,
// get() returns nullptr and the Ref compares equal to nullptr.
//
//   Ref<Transform> target = other.transform();
//   if (Transform* t = target.get()) t->SetPosition(...);
//
// T may also be an interface that engine objects implement without being one
// themselves (a lower folder's contract that a component above fulfils): the
// Ref is then made from the implementing object, and watches that object's life.
//
//   Ref<IGameHud> hud = gamePanel;   // GamePanel : ScriptComponent, IGameHud
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit, like a pointer
    if (target != nullptr) {
      ptr_ = target;
      life_ = target->Life();
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT
  // From an object of a derived or implementing class, whose life it watches.
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*> && HasLife<U>) Ref(U* target) {  // NOLINT
    if (target != nullptr) {
      ptr_ = target;
      life_ = target->Life();
    }
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*> && HasLife<U>) Ref(U& target) : Ref(&target) {}  // NOLINT
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) {  // NOLINT
    if (U* target = other.get()) {
      ptr_ = target;
      life_ = other.life_;
    }
  }

  // The target, or nullptr when unset or already deleted.
  T* get() const { return life_.expired() ? nullptr : ptr_; }
  // Dereferences a target that must be alive; a dead one is a programming error.
  T* operator->() const {
    T* p = get();
    assert(p != nullptr && "Ref dereferenced after its target was destroyed");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  template <class U>
  friend class Ref;

  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
