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
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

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
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
