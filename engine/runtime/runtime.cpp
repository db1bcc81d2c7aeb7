#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/runtime/standard_systems.h"

namespace engine {

namespace {
// Per thread: a tool may run several runtimes side by side, one on each of
// its threads, and each thread's code reaches its own.
thread_local Runtime* gCurrent = nullptr;
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : device_(std::move(options.device)),
      prefs_(options.prefs ? std::move(options.prefs) : std::make_unique<MemoryPreferenceStore>()),
      random_(options.seed),
      previous_(gCurrent) {
  gCurrent = this;
  InstallStandardSystems(*this);
}

Runtime::~Runtime() {
  // Tear the scene down with its hooks while every facility still exists.
  ++constructionDepth_;  // nothing built during teardown gets hooks
  for (auto& o : objects_) {
    if (o && !o->transform().parent()) DestroyNow(*o);
  }
  objects_.clear();
  DestroySystems();
  if (gCurrent == this) gCurrent = previous_;
}

Runtime& Runtime::Get() {
  if (!gCurrent) {
    std::fprintf(stderr, "engine: Runtime::Get() with no runtime alive\n");
    std::abort();
  }
  return *gCurrent;
}

Runtime* Runtime::TryGet() { return gCurrent; }

void Runtime::MissingSystem(const char* name) {
  std::fprintf(stderr, "engine: system %s was never added to the runtime\n", name);
  std::abort();
}

void Runtime::AddSystemEntry(std::size_t slot, std::unique_ptr<EngineSystem> system) {
  if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
  if (!systemsBySlot_[slot]) systemsBySlot_[slot] = system.get();
  systems_.push_back({slot, std::move(system)});
}

void Runtime::DestroySystems() {
  // In the order they were added; a system's destructor may still look up the
  // ones after it, which stay found until their own turn.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    const std::size_t slot = systems_[i].slot;
    // Moved out first: a destructor that adds a system moves the list.
    std::unique_ptr<EngineSystem> dying = std::move(systems_[i].system);
    if (systemsBySlot_[slot] == dying.get()) {
      systemsBySlot_[slot] = nullptr;
      for (std::size_t j = i + 1; j < systems_.size() && !systemsBySlot_[slot]; ++j) {
        if (systems_[j].slot == slot) systemsBySlot_[slot] = systems_[j].system.get();
      }
    }
    dying.reset();
  }
  systems_.clear();
  systemsBySlot_.clear();
}

// --- the frame --------------------------------------------------------------

// Systems are looped by index: a hook may add a system (find-or-add on first
// use) while the loop runs.
void Runtime::Tick(double frameSeconds) {
  dispatcher_.Drain();
  clock_.BeginFrame(frameSeconds);
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    if (EngineSystem* s = systems_[i].system.get(); !(s->idle_ & EngineSystem::kBeginFrame)) s->BeginFrame();
  }
  RunFirstFrameHooks();

  while (clock_.TakePhysicsStep()) {
    const std::size_t n = stepHooks_.size();
    for (std::size_t i = stepHooks_.NextMarked(0); i < n; i = stepHooks_.NextMarked(i + 1)) {
      Component* c = stepHooks_[i];
      c->OnPhysicsStep();
      // Read again: the hook may have destroyed its own component at once (a
      // scene load), which empties its entry.
      if (stepHooks_[i] == c && !c->wantsSteps_) stepHooks_.RemoveAt(i);
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) {
      EngineSystem* s = systems_[i].system.get();
      if (!(s->idle_ & EngineSystem::kPhysicsStep)) s->PhysicsStep(clock_.fixedDeltaTime());
    }
    sequences_.ResumePhysicsWaiters();
  }
  RunFirstFrameHooks();

  // Components added during the loop are not visited until the next frame.
  const std::size_t n = frameHooks_.size();
  for (std::size_t i = frameHooks_.NextMarked(0); i < n; i = frameHooks_.NextMarked(i + 1)) {
    Component* c = frameHooks_[i];
    c->OnFrame();
    if (frameHooks_[i] == c && !c->wantsFrames_) frameHooks_.RemoveAt(i);
  }
  sequences_.ResumeFrameWaiters();
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    EngineSystem* s = systems_[i].system.get();
    if (!(s->idle_ & EngineSystem::kLateFrame)) s->LateFrame(clock_.deltaTime(), clock_.unscaledDeltaTime());
  }

  FlushDestruction();
  scenes_.Update();
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    if (EngineSystem* s = systems_[i].system.get(); !(s->idle_ & EngineSystem::kEndFrame)) s->EndFrame();
  }
  CompactRegistries();
}

void Runtime::RunFirstFrameHooks() {
  // A first-frame hook may activate further components; they start in the same
  // pass, before any of them gets a per-frame hook.
  while (!pendingFirstFrame_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingFirstFrame_);
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.get();
      if (c && !c->started_ && c->enabledDelivered_) {
        c->started_ = true;
        MarkRunning(*c);
        c->OnFirstFrame();
      }
    }
  }
}

void Runtime::SetAppPaused(bool paused) {
  appPaused_ = paused;
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Component* c = components_[i]; c && c->created_) c->OnAppPause(paused);
  }
}

// --- objects and components ---------------------------------------------------

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  ref.sceneId_ = parent ? parent->sceneId_ : currentSceneId_;
  ref.registryIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  if (parent) ref.transform().SetParent(&parent->transform(), false);
  return ref;
}

void Runtime::RegisterComponent(Component& c) {
  components_.Add(c);
  frameHooks_.Add(c);
  stepHooks_.Add(c);
  componentIndex_.Add(c);
  if (constructionDepth_ > 0) {
    pendingCreation_.push_back(&c);
  } else if (c.object_->activeInHierarchy()) {
    RefreshComponent(c, true);
  }
}

void Runtime::EndConstruction() {
  if (--constructionDepth_ > 0) return;
  // Hooks may add components (outside any scope now, so those run at once) or
  // open a new scope that queues more; take the queue in batches.
  while (!pendingCreation_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingCreation_);
    for (Component* c : batch) {
      if (!c->destroyRequested_ && c->object_->activeInHierarchy()) RefreshComponent(*c, true);
    }
  }
}

void Runtime::DeliverCreation(Component& c) {
  c.created_ = true;
  c.OnCreated();
}

void Runtime::RefreshComponent(Component& c, bool objectActive) {
  if (objectActive && !c.created_) {
    if (constructionDepth_ > 0) return;  // the scope's close delivers it
    DeliverCreation(c);
    // The creation hook may have switched its own object off.
    objectActive = c.object_->activeInHierarchy();
  }
  const bool shouldRun = objectActive && c.created_ && c.enabled_ && !c.destroyRequested_;
  if (shouldRun && !c.enabledDelivered_) {
    c.enabledDelivered_ = true;
    MarkRunning(c);
    c.OnEnabled();
    if (!c.started_) pendingFirstFrame_.emplace_back(&c);
  } else if (!shouldRun && c.enabledDelivered_) {
    c.enabledDelivered_ = false;
    MarkRunning(c);
    sequences_.StopAllOwnedBy(&c);
    c.OnDisabled();
  }
}

void Runtime::MarkRunning(Component& c) {
  const bool running = c.started_ && c.enabledDelivered_;
  frameHooks_.SetMarked(c, running);
  stepHooks_.SetMarked(c, running);
}

void Runtime::PropagateActivation(SceneObject& object, bool nowActive) {
  // Hooks may switch objects or re-parent them; each step re-checks the state
  // it is about to deliver, and a nested switch has already delivered the rest.
  const std::size_t componentCount = object.components_.size();
  for (std::size_t i = 0; i < componentCount && i < object.components_.size(); ++i) {
    if (object.activeInHierarchy() != nowActive) return;
    RefreshComponent(*object.components_[i], nowActive);
  }
  auto children = childScratch_.Take();
  children->assign(object.transform().children().begin(), object.transform().children().end());
  for (Transform* child : *children) {
    SceneObject& o = child->sceneObject();
    if (o.activeSelf_ && child->parent() == &object.transform() && o.activeInHierarchy() == nowActive) {
      PropagateActivation(o, nowActive);
    }
  }
}

void Runtime::Destroy(SceneObject& object) {
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destroyObjects_.emplace_back(&object);
}

void Runtime::Destroy(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  // Lookups stop finding it now; a UI rectangle that goes places its subtree
  // differently from here on.
  component.transform().PlacementChanged();
  destroyComponents_.emplace_back(&component);
}

SceneObject* Runtime::FindObject(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o && o->name() == name && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

void Runtime::FlushDestruction() {
  // Destruction hooks may request more destruction: repeat until settled.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(destroyComponents_);
    for (const auto& ref : components) {
      if (Component* c = ref.get()) DestroyComponentNow(*c);
    }
    std::vector<Ref<SceneObject>> objects;
    objects.swap(destroyObjects_);
    for (const auto& ref : objects) {
      if (SceneObject* o = ref.get()) DestroyNow(*o);
    }
  }
}

void Runtime::DestroyComponentNow(Component& c) {
  if (c.enabledDelivered_) RefreshComponent(c, false);
  sequences_.StopAllOwnedBy(&c);
  if (c.created_) c.OnDestroyed();
  sequences_.StopAllOwnedBy(&c);
  Unregister(c);
  auto& list = c.object_->components_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }), list.end());
}

void Runtime::Unregister(Component& c) {
  components_.Remove(c);
  frameHooks_.Remove(c);
  stepHooks_.Remove(c);
  componentIndex_.Remove(c);
  pendingCreation_.erase(std::remove(pendingCreation_.begin(), pendingCreation_.end(), &c), pendingCreation_.end());
}

void Runtime::DestroyNow(SceneObject& root) {
  std::vector<SceneObject*> subtree;
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    subtree.push_back(o);
    o->destroyRequested_ = true;
    for (auto it = o->transform().children().rbegin(); it != o->transform().children().rend(); ++it) {
      stack.push_back(&(*it)->sceneObject());
    }
  }
  // Everything in the subtree is marked before any hook runs, so a disabling
  // hook sees every dying component as dying.
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) c->destroyRequested_ = true;
  }
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) {
      if (c->enabledDelivered_) RefreshComponent(*c, false);
    }
  }
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) {
      sequences_.StopAllOwnedBy(c.get());
      if (c->created_) c->OnDestroyed();
      sequences_.StopAllOwnedBy(c.get());
    }
  }
  root.transform().DetachFromParent();
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) Unregister(*c);
    o->transform().children_.clear();
    o->transform().parent_ = nullptr;
  }
  for (SceneObject* o : subtree) {
    objects_[o->registryIndex_].reset();
    ++objectHoles_;
  }
}

void Runtime::UnloadSceneObjects() {
  std::vector<SceneObject*> roots;
  for (const auto& o : objects_) {
    if (o && !o->transform().parent() && !o->keepAcrossScenes_ && !o->hiddenNeverSaved_) roots.push_back(o.get());
  }
  for (SceneObject* o : roots) DestroyNow(*o);
}

void Runtime::CompactRegistries() {
  // Holes are cheap to skip; squeeze them out only when they pile up, keeping
  // creation order.
  if (objectHoles_ > 64 && objectHoles_ * 2 > objects_.size()) {
    std::erase_if(objects_, [](const auto& o) { return !o; });
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->registryIndex_ = i;
    objectHoles_ = 0;
  }
  components_.Compact();
  frameHooks_.Compact();
  stepHooks_.Compact();
}

}  // namespace engine
