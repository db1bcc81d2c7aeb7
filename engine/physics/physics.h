#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scratch_buffers.h"
#include "engine/physics/bounds.h"
#include "engine/physics/world_shape.h"
#include "engine/runtime/engine_system.h"

// Trigger physics: colliders with tags, rigid bodies, and the contact hooks.
//
//   player.AddComponent<RigidBody>().SetVelocity({2, 0, 0});   // moves, so it meets things
//   player.AddComponent<CapsuleCollider>(0.4f, 1.8f).SetTag("Player");
//   area.AddComponent<SphereCollider>(2.0f).SetTrigger(true);  // static, a trigger
//   // once they overlap, at a physics step, the player's components get
//   // OnTriggerEntered(area's collider) and the area's OnTriggerEntered(player's)
namespace engine {

class Collider;
class Component;
class RigidBody;
class Runtime;
class SceneObject;

// The physics world of a runtime. Each physics step it moves the bodies by
// their velocities, then compares which enabled colliders overlap with the
// previous step and raises the contact hooks:
//  - a pair counts only when at least one side moves with a rigid body (on the
//    collider's object or an ancestor), the two do not share one, and their
//    collision layers meet (all layers meet each other by default);
//  - either side a trigger: trigger entered/left, otherwise collision
//    entered/left;
//  - each side is told, with the other side's collider: every active, enabled
//    component on the collider's object and, when its body sits on an
//    ancestor, on the body's object too; an object waiting for destruction
//    hears nothing more (its colliders still count for the other side until
//    the destruction is carried out);
//  - events go out in the order the colliders were registered (enabled).
// A collider that is disabled, switched off or destroyed leaves its contacts at
// once: whoever was told of the contact is told it ended while the collider
// still exists, and a later return starts fresh contacts. Hooks may do any of
// that mid-delivery: a contact whose announcement has begun still reaches both
// sides (then its end follows), one that ended before is never heard of.
class Physics final : public EngineSystem {
 public:
  Physics() = default;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  static constexpr int kLayers = 32;

  // The runtime's physics world, added on first use.
  static Physics& Of(Runtime& runtime);

  // Whether colliders on layers a and b touch (symmetric). A change takes
  // effect at the next step: contacts between layers that no longer meet end
  // there. Layers outside 0..31 are ignored.
  void SetLayersMeet(int a, int b, bool meet);
  bool LayersMeet(int a, int b) const;

  void PhysicsStep(float step) override;

  // --- queries
  // Every registered collider (triggers included) touching the ball, in
  // registration order, placed where their objects are now.
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius) const;
  // The enabled body the collider moves with, or nullptr when it is static.
  RigidBody* BodyOf(const Collider& collider) const;
  std::size_t colliderCount() const { return colliders_.size(); }
  // Contacts in progress (pairs that overlapped at the last step).
  std::size_t contactCount() const { return contacts_.size(); }

 private:
  friend class Collider;
  friend class RigidBody;

  // A collider as placed for this step; rebuilt every step. The shape is the
  // collider's own, which stays put until the step's hooks run.
  struct Proxy {
    Collider* collider;
    const RigidBody* body;
    std::uint64_t id;
    bool trigger;
    int layer;
    Bounds bounds;
    const WorldShape* shape;
  };
  // A pair in contact, ids ascending (a < b). Pointers stay valid while the
  // contact exists: a collider's contacts are removed before it can go away.
  struct Contact {
    std::uint64_t a;
    std::uint64_t b;
    Collider* colliderA;
    Collider* colliderB;
    bool trigger;
    // Whether each side has been told the contact began, so only a side that
    // heard "entered" ever hears "left".
    bool toldA;
    bool toldB;
  };
  struct Event {
    bool entered;
    Contact contact;
    Ref<Collider> colliderA;
    Ref<Collider> colliderB;
  };
  using Hook = void (*)(Component&, Collider&);

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(RigidBody& body);
  void Unregister(RigidBody& body);

  void PlaceColliders();
  void FindOverlaps();
  void CompareWithPrevious();
  void Deliver(const Event& event);
  Contact* FindContact(std::uint64_t a, std::uint64_t b);
  // Tells one side: the collider's object, and its body's object if that is
  // another one. Liveness is re-checked before every single hook.
  void TellSide(const Ref<Collider>& self, const Ref<Collider>& other, Hook hook) const;
  static void TellObject(const Ref<SceneObject>& object, const Ref<Collider>& other, Hook hook);

  // Bit b of layerMeets_[a]: layers a and b touch.
  std::uint32_t layerMeets_[kLayers] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
                                        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
  std::vector<Collider*> colliders_;  // registration order, ids ascending
  std::vector<RigidBody*> bodies_;    // registration order
  // Enabled bodies by object, sorted by address, for the walk up a collider's
  // parents; ties keep registration order.
  std::vector<std::pair<const SceneObject*, RigidBody*>> bodiesByObject_;
  std::uint64_t nextId_ = 1;
  // Counts the bodies' comings and goings, for the colliders' kept BodyOf.
  std::uint64_t bodiesRevision_ = 1;

  // Per-step buffers, reused so a step in steady state does not allocate.
  std::vector<Proxy> proxies_;        // registration order
  std::vector<std::uint32_t> sweep_;  // proxy indices by bounds.min.x
  bool registryChanged_ = true;       // proxy indices moved: the sweep order restarts
  std::vector<Contact> found_;
  std::vector<Contact> merged_;
  std::vector<Event> events_;
  std::vector<Contact> contacts_;  // sorted by (a, b)
  // The contacts a collider leaving ends; its left hooks may end more.
  ScratchBuffers<Event> endedScratch_;
};

}  // namespace engine
