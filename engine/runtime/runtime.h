#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/device_facts.h"
#include "engine/core/dispatcher.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/scratch_buffers.h"
#include "engine/core/type_slot.h"
#include "engine/prefs/preference_store.h"
#include "engine/resources/resources.h"
#include "engine/runtime/component_index.h"
#include "engine/runtime/component_list.h"
#include "engine/runtime/engine_system.h"
#include "engine/runtime/game_clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/frame_pool.h"
#include "engine/sequence/sequence_scheduler.h"
#include "engine/text/localization.h"

namespace engine {

struct RuntimeOptions {
  DeviceFacts device;
  // The preference store; an in-memory store when unset.
  std::unique_ptr<PreferenceStore> prefs;
  std::uint64_t seed = 1;
};

// The engine runtime: owns the scene objects and every facility, and runs the
// frame. One runtime is current at a time on each thread (the most recently
// constructed live one there), reachable through Runtime::Get() for code with
// no object at hand, such as singleton getters. A runtime and everything in
// it stays on the thread that made it.
//
//   engine::Runtime rt;
//   auto& obj = rt.CreateObject("Player");
//   obj.AddComponent<Mover>();
//   rt.Tick(1.0 / 60.0);
//
// The engine's facilities (input, UI, physics, tweens, animation, particles,
// audio) are installed by the constructor, in the order standard_systems.h
// gives. A frame, in order (Tick):
//   1. posted main-thread jobs run (Dispatcher)
//   2. the clock advances (unscaled, then game time by the time scale)
//   3. systems' BeginFrame (input, pointer events)
//   4. first-frame hooks of components that became active since last frame
//   5. physics steps due from accumulated game time, each: OnPhysicsStep of
//      every component, systems' PhysicsStep (collision, contact hooks), then
//      sequences waiting for a physics step
//   6. first-frame hooks of components made during the steps
//   7. OnFrame of every started, active and enabled component, in creation order
//   8. sequences waiting on frames, time or conditions
//   9. systems' LateFrame (tweens, animation)
//  10. destruction requested during the frame is carried out
//  11. a scene load whose activation is allowed replaces the scene
//  12. systems' EndFrame
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The current runtime; calling it with none alive is a programming error.
  static Runtime& Get();
  static Runtime* TryGet();

  // --- the frame
  void Tick(double frameSeconds);
  // Delivers OnAppPause to every created component.
  void SetAppPaused(bool paused);
  bool appPaused() const { return appPaused_; }

  // --- scene objects
  // A new active object, a root or a child of `parent`, in the current scene.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Destruction happens at the end of the frame (hooks: disabling, then
  // destruction), for the object and its whole subtree.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // The first active object with this name, in creation order.
  SceneObject* FindObject(std::string_view name) const;
  // The first component of type T on an active object (enabled or not).
  template <class T>
  T* FindFirst() const {
    for (Component* c : componentIndex_.Of<T>(components_.entries())) {
      if (c->object_->activeInHierarchy()) return static_cast<T*>(c);
    }
    return nullptr;
  }
  // Every component of type T, on active and inactive objects alike, in
  // creation order.
  template <class T>
  std::vector<T*> FindAll() const {
    const std::vector<Component*>& found = componentIndex_.Of<T>(components_.entries());
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(static_cast<T*>(c));
    return out;
  }
  std::size_t objectCount() const { return objects_.size() - objectHoles_; }
  std::size_t componentCount() const { return components_.count(); }
  // Every live scene object, in creation order (for renderers and tools).
  template <class F>
  void ForEachObject(F&& f) const {
    for (const auto& o : objects_) {
      if (o) f(*o);
    }
  }

  // --- facilities
  GameClock& clock() { return clock_; }
  const GameClock& clock() const { return clock_; }
  SequenceScheduler& sequences() { return sequences_; }
  // Recycled coroutine frames of this run's timed sequences.
  FramePool& framePool() { return *framePool_; }
  Dispatcher& dispatcher() { return dispatcher_; }
  Random& random() { return random_; }
  PreferenceStore& prefs() { return *prefs_; }
  Resources& resources() { return resources_; }
  Scenes& scenes() { return scenes_; }
  DeviceFacts& device() { return device_; }
  const DeviceFacts& device() const { return device_; }
  // The captions of every language and the one in use.
  Localization& localization() { return localization_; }
  const Localization& localization() const { return localization_; }

  // Adds a system; the runtime owns it and ticks it in every frame, systems in
  // the order they were added.
  template <class S, class... Args>
  S& AddSystem(Args&&... args) {
    return AddSystemAs<S, S>(std::forward<Args>(args)...);
  }
  // Adds an implementation found under its interface's type, so a test can put
  // a fake where the game looks for the real service.
  template <class Interface, class Impl, class... Args>
  Impl& AddSystemAs(Args&&... args) {
    static_assert(std::is_base_of_v<Interface, Impl>);
    auto system = std::make_unique<Impl>(std::forward<Args>(args)...);
    Impl& ref = *system;
    AddSystemEntry(TypeSlot<EngineSystem, Interface>(), std::move(system));
    return ref;
  }
  // Adds a system made elsewhere (one that wraps another, say), found under
  // its interface's type.
  template <class Interface>
  Interface& InstallSystemAs(std::unique_ptr<Interface> system) {
    Interface& ref = *system;
    AddSystemEntry(TypeSlot<EngineSystem, Interface>(), std::move(system));
    return ref;
  }
  // The first system added under type S, or nullptr.
  template <class S>
  S* FindSystem() const {
    const std::size_t slot = TypeSlot<EngineSystem, S>();
    return slot < systemsBySlot_.size() ? static_cast<S*>(systemsBySlot_[slot]) : nullptr;
  }
  // The system of type S, which must have been added.
  template <class S>
  S& System() const {
    S* s = FindSystem<S>();
    if (!s) MissingSystem(typeid(S).name());
    return *s;
  }

  // --- engine internals (scene objects, components and the scene loader)
  // Placement numbers: every change to a transform's inputs takes the next
  // one, and what was computed from them is good while nothing on its way to
  // the root has a number later than when it was computed (Transform).
  std::uint64_t NextPlacementStamp() { return ++placementStamp_; }
  std::uint64_t placementStamp() const { return placementStamp_; }
  // Counts the changes of parents in the scene tree, for whoever keeps what it
  // found up a chain of parents (a collider's rigid body).
  void ParentsChanged() { ++parentsRevision_; }
  std::uint64_t parentsRevision() const { return parentsRevision_; }
  void RegisterComponent(Component& component);
  void PropagateActivation(SceneObject& object, bool nowActive);
  // Re-evaluates one component after its enabled flag or its object changed.
  void RefreshComponent(Component& component, bool objectActive);
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();
  // Destroys every root object that does not survive scene loads, at once.
  void UnloadSceneObjects();
  void SetCurrentSceneId(int id) { currentSceneId_ = id; }

 private:
  struct SystemEntry {
    std::size_t slot;  // of the type it was added under
    std::unique_ptr<EngineSystem> system;
  };

  [[noreturn]] static void MissingSystem(const char* name);
  void AddSystemEntry(std::size_t slot, std::unique_ptr<EngineSystem> system);
  void DestroySystems();
  void RunFirstFrameHooks();
  void FlushDestruction();
  void DestroyNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void DeliverCreation(Component& c);
  void Unregister(Component& c);
  // Marks `c` in the hook lists by whether the loops call it now.
  void MarkRunning(Component& c);
  void CompactRegistries();

  DeviceFacts device_;
  Localization localization_;
  std::unique_ptr<PreferenceStore> prefs_;
  GameClock clock_;
  // Declared before the scheduler, so it outlives every frame the scheduler
  // holds; boxed, so its free lists keep out of the frame loop's cache lines.
  std::unique_ptr<FramePool> framePool_ = std::make_unique<FramePool>();
  SequenceScheduler sequences_{clock_};
  Dispatcher dispatcher_;
  Random random_;
  Resources resources_{*this};
  Scenes scenes_{*this};
  std::vector<SystemEntry> systems_;
  // By type slot: the first system added under each type, for FindSystem.
  std::vector<EngineSystem*> systemsBySlot_;

  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order, holes nulled
  ComponentList components_{&Component::registryIndex_};
  // The components whose per-frame and per-step hooks may do something, each
  // marked while it runs (started, active and enabled); a component leaves a
  // list the first time its empty default there is called.
  ComponentList frameHooks_{&Component::frameSlot_};
  ComponentList stepHooks_{&Component::stepSlot_};
  // Filled on first query, so the const lookups may build it.
  mutable ComponentIndex componentIndex_;
  std::size_t objectHoles_ = 0;
  std::vector<Component*> pendingCreation_;  // waiting for a construction scope to close
  std::vector<Ref<Component>> pendingFirstFrame_;
  std::vector<Ref<SceneObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  // Snapshots of child lists while activation hooks may change them.
  ScratchBuffers<Transform*> childScratch_;
  std::uint64_t placementStamp_ = 1;  // 0 stands for "never computed"
  std::uint64_t parentsRevision_ = 1;
  int constructionDepth_ = 0;
  int currentSceneId_ = 0;
  bool appPaused_ = false;
  Runtime* previous_ = nullptr;
};

// Holds back the hooks of every component added while it lives; when the
// outermost scope closes, creation and enabling hooks run in the order the
// components were added. Builders use it so a component's creation hook sees
// the whole template or scene, with every reference wired.
class ConstructionScope {
 public:
  explicit ConstructionScope(Runtime& runtime) : runtime_(runtime) { runtime_.BeginConstruction(); }
  ~ConstructionScope() { runtime_.EndConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;

 private:
  Runtime& runtime_;
};

}  // namespace engine
