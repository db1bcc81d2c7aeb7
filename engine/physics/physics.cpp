#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_overlap.h"
#include "engine/physics/world_pose.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

bool KeyLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
  return a1 < a2 || (a1 == a2 && b1 < b2);
}

}  // namespace

Physics& Physics::Of(Runtime& runtime) {
  if (Physics* physics = runtime.FindSystem<Physics>()) return *physics;
  return runtime.AddSystem<Physics>();
}

// --- registration ---------------------------------------------------------------

void Physics::Register(Collider& collider) {
  if (collider.physicsId_ != 0) return;
  collider.physicsId_ = nextId_++;
  colliders_.push_back(&collider);
  registryChanged_ = true;
}

void Physics::Unregister(Collider& collider) {
  const std::uint64_t id = collider.physicsId_;
  if (id == 0) return;
  const auto at = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                                   [](const Collider* c, std::uint64_t key) { return c->physicsId_ < key; });
  if (at != colliders_.end() && *at == &collider) colliders_.erase(at);
  collider.physicsId_ = 0;
  registryChanged_ = true;

  // Take the collider's contacts out before telling anyone: the hooks may
  // switch off more colliders, which edits the contact list again.
  auto ended = endedScratch_.Take();
  for (const Contact& c : contacts_) {
    if (c.a == id || c.b == id) ended->push_back({false, c, c.colliderA, c.colliderB});
  }
  if (ended->empty()) return;
  std::erase_if(contacts_, [id](const Contact& c) { return c.a == id || c.b == id; });
  for (const Event& e : *ended) Deliver(e);
}

void Physics::Register(RigidBody& body) {
  ++bodiesRevision_;
  bodies_.push_back(&body);
  const SceneObject* object = &body.sceneObject();
  const auto at = std::upper_bound(bodiesByObject_.begin(), bodiesByObject_.end(), object,
                                   [](const SceneObject* o, const auto& entry) { return o < entry.first; });
  bodiesByObject_.insert(at, {object, &body});
}

void Physics::Unregister(RigidBody& body) {
  // A body leaving does not end contacts by itself: its colliders become
  // static, and pairs with no moving side end at the next step.
  ++bodiesRevision_;
  std::erase(bodies_, &body);
  std::erase_if(bodiesByObject_, [&](const auto& entry) { return entry.second == &body; });
}

RigidBody* Physics::BodyOf(const Collider& collider) const {
  // Kept by the collider until a body comes or goes or a parent changes.
  const std::uint64_t parents = collider.runtime().parentsRevision();
  if (collider.bodyFound_.bodies == bodiesRevision_ && collider.bodyFound_.parents == parents) {
    return collider.bodyFound_.body;
  }
  RigidBody* found = nullptr;
  for (const Transform* t = &collider.transform(); t != nullptr && !found; t = t->parent()) {
    const SceneObject* object = &t->sceneObject();
    const auto at = std::lower_bound(bodiesByObject_.begin(), bodiesByObject_.end(), object,
                                     [](const auto& entry, const SceneObject* o) { return entry.first < o; });
    if (at != bodiesByObject_.end() && at->first == object) found = at->second;
  }
  collider.bodyFound_ = {found, bodiesRevision_, parents};
  return found;
}

// --- the step ---------------------------------------------------------------------

void Physics::PhysicsStep(float step) {
  for (RigidBody* body : bodies_) body->Integrate(step);
  PlaceColliders();
  FindOverlaps();
  CompareWithPrevious();
  // Hooks may register, unregister or move colliders; the events are a
  // snapshot, and each delivery re-checks the contact it announces.
  for (const Event& e : events_) Deliver(e);
  events_.clear();
}

void Physics::SetLayersMeet(int a, int b, bool meet) {
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
  if (meet) {
    layerMeets_[a] |= 1u << b;
    layerMeets_[b] |= 1u << a;
  } else {
    layerMeets_[a] &= ~(1u << b);
    layerMeets_[b] &= ~(1u << a);
  }
}

bool Physics::LayersMeet(int a, int b) const { return (layerMeets_[a] >> b) & 1u; }

void Physics::PlaceColliders() {
  proxies_.clear();
  for (Collider* c : colliders_) {
    proxies_.push_back({c, BodyOf(*c), c->physicsId_, c->isTrigger(), c->layer(), c->bounds(), &c->worldShape()});
  }
}

void Physics::FindOverlaps() {
  // Sweep along x: with the proxies ordered by the low end of their bounds,
  // each one only meets those starting before it ends. Objects move little
  // between steps, so the previous order is nearly sorted and an insertion
  // sort puts it right in about one pass.
  const std::size_t n = proxies_.size();
  if (registryChanged_ || sweep_.size() != n) {
    sweep_.resize(n);
    for (std::size_t i = 0; i < n; ++i) sweep_[i] = static_cast<std::uint32_t>(i);
    registryChanged_ = false;
  }
  const auto lowX = [this](std::uint32_t index) { return proxies_[index].bounds.min.x; };
  for (std::size_t i = 1; i < n; ++i) {
    const std::uint32_t moving = sweep_[i];
    const float x = lowX(moving);
    std::size_t k = i;
    for (; k > 0 && lowX(sweep_[k - 1]) > x; --k) sweep_[k] = sweep_[k - 1];
    sweep_[k] = moving;
  }

  found_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const Proxy& p = proxies_[sweep_[i]];
    for (std::size_t j = i + 1; j < n; ++j) {
      const Proxy& q = proxies_[sweep_[j]];
      if (q.bounds.min.x > p.bounds.max.x) break;
      if (p.body == q.body) continue;  // both static, or parts of one body
      if (!LayersMeet(p.layer, q.layer)) continue;
      if (!p.bounds.Intersects(q.bounds) || !Overlaps(*p.shape, *q.shape)) continue;
      const bool pFirst = p.id < q.id;
      const Proxy& a = pFirst ? p : q;
      const Proxy& b = pFirst ? q : p;
      found_.push_back({a.id, b.id, a.collider, b.collider, p.trigger || q.trigger, false, false});
    }
  }
  // Contacts are kept in registration order of their sides.
  std::sort(found_.begin(), found_.end(),
            [](const Contact& l, const Contact& r) { return KeyLess(l.a, l.b, r.a, r.b); });
}

void Physics::CompareWithPrevious() {
  // Both lists are sorted by (a, b): one merge pass finds what began and what
  // ended. A pair whose kind changed (a side became a trigger) ends and begins.
  merged_.clear();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < contacts_.size() || j < found_.size()) {
    const Contact* before = i < contacts_.size() ? &contacts_[i] : nullptr;
    const Contact* now = j < found_.size() ? &found_[j] : nullptr;
    if (now == nullptr || (before != nullptr && KeyLess(before->a, before->b, now->a, now->b))) {
      events_.push_back({false, *before, before->colliderA, before->colliderB});
      ++i;
    } else if (before == nullptr || KeyLess(now->a, now->b, before->a, before->b)) {
      events_.push_back({true, *now, now->colliderA, now->colliderB});
      merged_.push_back(*now);
      ++j;
    } else {
      if (before->trigger == now->trigger) {
        merged_.push_back(*before);
      } else {
        events_.push_back({false, *before, before->colliderA, before->colliderB});
        events_.push_back({true, *now, now->colliderA, now->colliderB});
        merged_.push_back(*now);
      }
      ++i;
      ++j;
    }
  }
  contacts_.swap(merged_);
}

Physics::Contact* Physics::FindContact(std::uint64_t a, std::uint64_t b) {
  const auto at = std::lower_bound(contacts_.begin(), contacts_.end(), std::pair{a, b},
                                   [](const Contact& c, const std::pair<std::uint64_t, std::uint64_t>& key) {
                                     return KeyLess(c.a, c.b, key.first, key.second);
                                   });
  return at != contacts_.end() && at->a == a && at->b == b ? &*at : nullptr;
}

void Physics::Deliver(const Event& e) {
  const bool trigger = e.contact.trigger;
  if (!e.entered) {
    const Hook hook = trigger ? &ComponentHooks::TriggerLeft : &ComponentHooks::CollisionLeft;
    if (e.contact.toldA) TellSide(e.colliderA, e.colliderB, hook);
    if (e.contact.toldB) TellSide(e.colliderB, e.colliderA, hook);
    return;
  }
  // A contact that ended before anyone heard of it (an earlier hook switched a
  // side off) is dropped: nobody hears of it. Once begun, an announcement
  // reaches both sides, since which side goes first is only registration
  // order: when the first side's hook ends the contact (a bomb that bursts and
  // switches its collider off), the leaving collider told the first side it
  // ended, and the second side now hears both ends, in order.
  const Hook entered = trigger ? &ComponentHooks::TriggerEntered : &ComponentHooks::CollisionEntered;
  Contact* c = FindContact(e.contact.a, e.contact.b);
  if (c == nullptr || c->trigger != trigger) return;
  c->toldA = true;
  TellSide(e.colliderA, e.colliderB, entered);
  c = FindContact(e.contact.a, e.contact.b);
  if (c != nullptr && c->trigger == trigger) {
    c->toldB = true;
    TellSide(e.colliderB, e.colliderA, entered);
  } else {
    TellSide(e.colliderB, e.colliderA, entered);
    TellSide(e.colliderB, e.colliderA, trigger ? &ComponentHooks::TriggerLeft : &ComponentHooks::CollisionLeft);
  }
}

void Physics::TellSide(const Ref<Collider>& self, const Ref<Collider>& other, Hook hook) const {
  Collider* collider = self.get();
  if (collider == nullptr || other.get() == nullptr) return;
  const Ref<SceneObject> own = collider->sceneObject();
  const RigidBody* body = BodyOf(*collider);
  const Ref<SceneObject> bodyObject =
      body != nullptr && &body->sceneObject() != &collider->sceneObject() ? &body->sceneObject() : nullptr;
  TellObject(own, other, hook);
  TellObject(bodyObject, other, hook);
}

namespace {

// Destruction marks the root at once and the rest of the subtree when it is
// carried out, so both ways of being on the way out are looked for.
bool OnTheWayOut(const SceneObject& object) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (t->sceneObject().destroyRequested()) return true;
  }
  return false;
}

}  // namespace

void Physics::TellObject(const Ref<SceneObject>& object, const Ref<Collider>& other, Hook hook) {
  SceneObject* o = object.get();
  if (o == nullptr || OnTheWayOut(*o)) return;
  // By index over the count at the start: a hook may add components (not told
  // of this contact) and may switch anything off, so every check is redone.
  const std::size_t count = o->components().size();
  for (std::size_t i = 0; i < count; ++i) {
    o = object.get();
    Collider* otherCollider = other.get();
    if (o == nullptr || otherCollider == nullptr || i >= o->components().size() || OnTheWayOut(*o)) return;
    Component& c = *o->components()[i];
    if (c.IsActiveAndEnabled() && !c.destroyRequested() && o->activeInHierarchy()) hook(c, *otherCollider);
  }
}

// --- queries ------------------------------------------------------------------------

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius) const {
  std::vector<Collider*> out;
  const WorldShape probe = SphereShape{center, radius};
  const Bounds probeBounds = BoundsOf(probe);
  for (Collider* c : colliders_) {
    if (probeBounds.Intersects(c->bounds()) && Overlaps(probe, c->worldShape())) out.push_back(c);
  }
  return out;
}

}  // namespace engine
