#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_overlap.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/script_component.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

constexpr double kStep = 0.02;  // one frame = one physics step at the default fixed step

// Notes "<name> <kind><+|-> <other's tag>" for every contact hook, then runs
// the matching optional reaction.
class ContactLog : public ScriptComponent {
 public:
  ContactLog(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  std::function<void(Collider&)> onTriggerEntered;
  std::function<void(Collider&)> onCollisionEntered;
  std::function<void(Collider&)> onCollisionLeft;

 protected:
  void OnTriggerEntered(Collider& other) override { Note("trigger+", other, onTriggerEntered); }
  void OnTriggerLeft(Collider& other) override { Note("trigger-", other, nullptr); }
  void OnCollisionEntered(Collider& other) override { Note("collision+", other, onCollisionEntered); }
  void OnCollisionLeft(Collider& other) override { Note("collision-", other, onCollisionLeft); }

 private:
  void Note(const char* what, Collider& other, const std::function<void(Collider&)>& then) {
    journal_.push_back(name_ + " " + what + " " + other.tag());
    if (then) then(other);
  }
  Journal& journal_;
  std::string name_;
};

template <class Shape, class... Args>
Shape& AddCollider(SceneObject& o, std::string tag, bool trigger, Args&&... args) {
  Shape& c = o.AddComponent<Shape>(std::forward<Args>(args)...);
  c.SetTag(std::move(tag));
  c.SetTrigger(trigger);
  return c;
}

SceneObject& Place(Runtime& rt, const char* name, const Vec3& position, SceneObject* parent = nullptr) {
  SceneObject& o = rt.CreateObject(name, parent);
  o.transform().SetPosition(position);
  return o;
}

// The common path: a moving body passes through a static trigger area; both
// sides hear when the overlap begins and when it ends.
TEST(Physics, BodyMovingThroughATriggerEntersAndLeavesIt) {
  Journal j;  // outlives the runtime, whose teardown still delivers hooks
  Runtime rt;
  SceneObject& player = Place(rt, "player", {-2.9f, 0, 0});
  RigidBody& body = player.AddComponent<RigidBody>();
  AddCollider<CapsuleCollider>(player, "Player", false, 0.5f, 2.0f);
  player.AddComponent<ContactLog>(j, "player");
  body.SetVelocity({25, 0, 0});  // half a unit per step

  SceneObject& area = Place(rt, "area", {0, 0, 0});
  AddCollider<SphereCollider>(area, "Skill", true, 1.0f);
  area.AddComponent<ContactLog>(j, "area");

  rt.Tick(kStep);  // x = -2.4
  rt.Tick(kStep);  // x = -1.9: still 0.4 apart
  EXPECT_TRUE(j.empty());
  rt.Tick(kStep);  // x = -1.4: overlapping
  EXPECT_EQ(j, (Journal{"player trigger+ Skill", "area trigger+ Player"}));
  EXPECT_EQ(Physics::Of(rt).contactCount(), 1u);

  j.clear();
  for (int i = 0; i < 6; ++i) rt.Tick(kStep);  // x = 1.6: just out again
  EXPECT_EQ(j, (Journal{"player trigger- Skill", "area trigger- Player"}));
  EXPECT_EQ(Physics::Of(rt).contactCount(), 0u);
}

// The player's border rule: a collision (neither side a trigger) stops the
// body and clears a flag; the end of the contact restores it.
TEST(Physics, CollisionStopsTheBodyUntilTheContactEnds) {
  Journal j;
  Runtime rt;
  SceneObject& player = Place(rt, "player", {0, 0, 0});
  RigidBody& body = player.AddComponent<RigidBody>();
  AddCollider<SphereCollider>(player, "Player", false, 0.5f);
  ContactLog& log = player.AddComponent<ContactLog>(j, "player");
  bool canMoveL = true;
  log.onCollisionEntered = [&](Collider& other) {
    if (other.tag() != "BorderL") return;
    canMoveL = false;
    body.SetVelocity({});
    body.SetAngularVelocity({});
  };
  log.onCollisionLeft = [&](Collider& other) {
    if (other.tag() == "BorderL") canMoveL = true;
  };
  body.SetVelocity({-10, 0, 0});
  body.SetAngularVelocity({0, 90, 0});

  SceneObject& border = Place(rt, "border", {-1.5f, 0, 0});
  AddCollider<BoxCollider>(border, "BorderL", false, Vec3{1, 4, 4});
  border.AddComponent<ContactLog>(j, "border");

  for (int i = 0; i < 6; ++i) rt.Tick(kStep);  // contact once x <= -0.5
  EXPECT_EQ(j, (Journal{"player collision+ BorderL", "border collision+ Player"}));
  EXPECT_FALSE(canMoveL);
  const Vec3 stopped = player.transform().position();
  rt.Tick(kStep);
  EXPECT_EQ(player.transform().position(), stopped);

  j.clear();
  player.transform().SetPosition({0.5f, 0, 0});
  rt.Tick(kStep);
  EXPECT_EQ(j, (Journal{"player collision- BorderL", "border collision- Player"}));
  EXPECT_TRUE(canMoveL);

  // A side that turns into a trigger mid-contact ends the collision and
  // begins a trigger contact.
  player.transform().SetPosition({-0.8f, 0, 0});
  rt.Tick(kStep);
  j.clear();
  rt.FindFirst<BoxCollider>()->SetTrigger(true);
  rt.Tick(kStep);
  EXPECT_EQ(j, (Journal{"player collision- BorderL", "border collision- Player", "player trigger+ BorderL",
                        "border trigger+ Player"}));
}

TEST(Physics, StaticCollidersNeverMeetUntilOneMovesWithABody) {
  Journal j;
  Runtime rt;
  SceneObject& a = Place(rt, "a", {0, 0, 0});
  AddCollider<BoxCollider>(a, "A", false);
  a.AddComponent<ContactLog>(j, "a");
  SceneObject& b = Place(rt, "b", {0.5f, 0, 0});
  AddCollider<SphereCollider>(b, "B", true);
  b.AddComponent<ContactLog>(j, "b");
  rt.Tick(kStep);
  rt.Tick(kStep);
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(Physics::Of(rt).contactCount(), 0u);

  // A kinematic body counts as moving, though only the game moves it.
  RigidBody& body = b.AddComponent<RigidBody>();
  body.SetKinematic(true);
  rt.Tick(kStep);
  EXPECT_EQ(j, (Journal{"a trigger+ B", "b trigger+ A"}));

  // Without its body the pair is static again, and the contact ends.
  j.clear();
  body.SetEnabled(false);
  rt.Tick(kStep);
  EXPECT_EQ(j, (Journal{"a trigger- B", "b trigger- A"}));

  // Hung under an object with a body, a collider moves with that body, and
  // off it is static again.
  SceneObject& carrier = Place(rt, "carrier", {0, 0, 0});
  carrier.AddComponent<RigidBody>().SetKinematic(true);
  j.clear();
  b.transform().SetParent(&carrier.transform());
  rt.Tick(kStep);
  EXPECT_EQ(j, (Journal{"a trigger+ B", "b trigger+ A"}));
  j.clear();
  b.transform().SetParent(nullptr);
  rt.Tick(kStep);
  EXPECT_EQ(j, (Journal{"a trigger- B", "b trigger- A"}));
}

TEST(Physics, LayersThatDoNotMeetNeverTouch) {
  Journal j;
  Runtime rt;
  constexpr int kBombs = 2, kWalls = 3;
  Physics::Of(rt).SetLayersMeet(kBombs, kWalls, false);
  SceneObject& bomb = Place(rt, "bomb", {0, 0, 0});
  bomb.AddComponent<RigidBody>().SetKinematic(true);
  AddCollider<SphereCollider>(bomb, "Bomb", true).SetLayer(kBombs);
  bomb.AddComponent<ContactLog>(j, "bomb");
  SceneObject& wall = Place(rt, "wall", {0.3f, 0, 0});
  AddCollider<BoxCollider>(wall, "Wall", false).SetLayer(kWalls);
  SceneObject& ground = Place(rt, "ground", {-0.3f, 0, 0});
  AddCollider<BoxCollider>(ground, "Ground", false);  // layer 0 meets everything
  rt.Tick(kStep);
  EXPECT_EQ(j, (Journal{"bomb trigger+ Ground"}));
  EXPECT_FALSE(Physics::Of(rt).LayersMeet(kWalls, kBombs));

  // Letting the layers meet starts the contact at the next step.
  j.clear();
  Physics::Of(rt).SetLayersMeet(kBombs, kWalls, true);
  rt.Tick(kStep);
  EXPECT_EQ(j, (Journal{"bomb trigger+ Wall"}));

  CaptureSink log;
  bomb.GetComponent<SphereCollider>()->SetLayer(32);
  EXPECT_EQ(bomb.GetComponent<SphereCollider>()->layer(), kBombs);
  EXPECT_EQ(log.Count(LogLevel::Warning, "layer 32"), 1);
}

struct BombSlot : ScriptComponent {
  bool isGetDame = false;
};

// A collider on a child moves with the body on its parent: the child's and the
// body object's components both hear, and the other side can find what it
// belongs to through its parents.
TEST(Physics, ColliderUnderABodyTellsTheBodyObjectAndFindsTheOthersParents) {
  Journal j;
  Runtime rt;
  SceneObject& player = Place(rt, "player", {0, 0, 0});
  RigidBody& body = player.AddComponent<RigidBody>();
  ContactLog& playerLog = player.AddComponent<ContactLog>(j, "player");
  SceneObject& hitbox = Place(rt, "hitbox", {0, 1, 0}, &player);
  Collider& hitboxCollider = AddCollider<SphereCollider>(hitbox, "Player", false, 0.5f);
  hitbox.AddComponent<ContactLog>(j, "hitbox");

  SceneObject& slot = Place(rt, "slot", {5, 0, 0});
  BombSlot& bombSlot = slot.AddComponent<BombSlot>();
  slot.AddComponent<ContactLog>(j, "slot");  // neither the collider's object nor a body: not told
  SceneObject& burst = Place(rt, "burst", {5, 1, 0}, &slot);
  Collider& burstCollider = AddCollider<SphereCollider>(burst, "SkillPoison", true, 1.0f);
  burst.AddComponent<ContactLog>(j, "burst");

  EXPECT_EQ(hitboxCollider.attachedRigidBody(), &body);
  EXPECT_EQ(burstCollider.attachedRigidBody(), nullptr);

  playerLog.onTriggerEntered = [](Collider& other) {
    if (other.tag() != "SkillPoison") return;
    if (BombSlot* s = other.sceneObject().GetComponentInParent<BombSlot>()) s->isGetDame = true;
  };
  player.transform().SetPosition({4, 0, 0});
  rt.Tick(kStep);
  EXPECT_EQ(j, (Journal{"hitbox trigger+ SkillPoison", "player trigger+ SkillPoison", "burst trigger+ Player"}));
  EXPECT_TRUE(bombSlot.isGetDame);
}

// Ways a contact ends at once, and what each side hears right then.
TEST(Physics, SwitchedOffMidContactLeavesOnceAndComesBackFresh) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& area, Collider& areaCollider, Collider& playerCollider, bool on)> toggle;
    Journal heardAtOnce;
    Journal heardOnReturn;
  };
  const Case cases[] = {
      {"area collider disabled",
       [](SceneObject&, Collider& c, Collider&, bool on) { c.SetEnabled(on); },
       {"player trigger- Skill", "area trigger- Player"},
       {"player trigger+ Skill", "area trigger+ Player"}},
      {"area switched off",
       [](SceneObject& area, Collider&, Collider&, bool on) { area.SetActive(on); },
       {"player trigger- Skill"},
       {"player trigger+ Skill", "area trigger+ Player"}},
      {"area's parent switched off",
       [](SceneObject& area, Collider&, Collider&, bool on) { area.transform().parent()->sceneObject().SetActive(on); },
       {"player trigger- Skill"},
       {"player trigger+ Skill", "area trigger+ Player"}},
      // Registered again, the player's collider now comes after the area's.
      {"player collider disabled",
       [](SceneObject&, Collider&, Collider& c, bool on) { c.SetEnabled(on); },
       {"player trigger- Skill", "area trigger- Player"},
       {"area trigger+ Player", "player trigger+ Skill"}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Journal j;
    Runtime rt;
    SceneObject& player = Place(rt, "player", {0, 0, 0});
    player.AddComponent<RigidBody>();
    Collider& playerCollider = AddCollider<SphereCollider>(player, "Player", false);
    player.AddComponent<ContactLog>(j, "player");
    SceneObject& holder = Place(rt, "holder", {0, 0, 0});
    SceneObject& area = Place(rt, "area", {0.5f, 0, 0}, &holder);
    Collider& areaCollider = AddCollider<BoxCollider>(area, "Skill", true);
    area.AddComponent<ContactLog>(j, "area");
    rt.Tick(kStep);
    ASSERT_EQ(j.size(), 2u);

    j.clear();
    tc.toggle(area, areaCollider, playerCollider, false);
    EXPECT_EQ(j, tc.heardAtOnce);
    j.clear();
    rt.Tick(kStep);
    rt.Tick(kStep);
    EXPECT_TRUE(j.empty());

    // Back on while still overlapping: nothing at once, a new contact at the next step.
    tc.toggle(area, areaCollider, playerCollider, true);
    EXPECT_TRUE(j.empty());
    rt.Tick(kStep);
    EXPECT_EQ(j, tc.heardOnReturn);
  }
}

TEST(Physics, DestroyedMidContactLeavesAtTheEndOfTheFrame) {
  struct Case {
    const char* name;
    bool wholeObject;
    Journal heard;
  };
  const Case cases[] = {
      {"object destroyed", true, {"player trigger- Skill"}},
      {"collider destroyed", false, {"player trigger- Skill", "area trigger- Player"}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Journal j;
    Runtime rt;
    SceneObject& player = Place(rt, "player", {0, 0, 0});
    player.AddComponent<RigidBody>();
    AddCollider<SphereCollider>(player, "Player", false);
    player.AddComponent<ContactLog>(j, "player");
    SceneObject& area = Place(rt, "area", {0.5f, 0, 0});
    Collider& areaCollider = AddCollider<SphereCollider>(area, "Skill", true);
    area.AddComponent<ContactLog>(j, "area");
    rt.Tick(kStep);
    j.clear();

    if (tc.wholeObject)
      rt.Destroy(area);
    else
      rt.Destroy(areaCollider);
    EXPECT_TRUE(j.empty());
    rt.Tick(kStep);
    EXPECT_EQ(j, tc.heard);
    j.clear();
    rt.Tick(kStep);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(Physics::Of(rt).contactCount(), 0u);
    EXPECT_EQ(Physics::Of(rt).colliderCount(), 1u);
  }
}

// A bomb bursts on the first thing it touches and switches its collider (or
// itself) off in that hook. The touched side still hears the contact begin and
// end; a second target touched in the same step is never told.
TEST(Physics, HookThatSwitchesItsOwnColliderOffIsSafe) {
  struct Case {
    const char* name;
    bool wholeObject;
    Journal heard;
  };
  const Case cases[] = {
      {"collider off", false, {"bomb trigger+ T1", "bomb trigger- T1", "t1 trigger+ Bomb", "t1 trigger- Bomb"}},
      {"object off", true, {"bomb trigger+ T1", "t1 trigger+ Bomb", "t1 trigger- Bomb"}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Journal j;
    Runtime rt;
    SceneObject& bomb = Place(rt, "bomb", {0, 0, 0});
    bomb.AddComponent<RigidBody>().SetKinematic(true);
    Collider& bombCollider = AddCollider<SphereCollider>(bomb, "Bomb", true, 1.0f);
    ContactLog& log = bomb.AddComponent<ContactLog>(j, "bomb");
    log.onTriggerEntered = [&](Collider&) {
      if (tc.wholeObject)
        bomb.SetActive(false);
      else
        bombCollider.SetEnabled(false);
    };
    SceneObject& t1 = Place(rt, "t1", {1.2f, 0, 0});
    AddCollider<BoxCollider>(t1, "T1", false);
    t1.AddComponent<ContactLog>(j, "t1");
    SceneObject& t2 = Place(rt, "t2", {-1.2f, 0, 0});
    AddCollider<BoxCollider>(t2, "T2", false);
    t2.AddComponent<ContactLog>(j, "t2");

    rt.Tick(kStep);
    EXPECT_EQ(j, tc.heard);
    EXPECT_EQ(Physics::Of(rt).contactCount(), 0u);
    j.clear();
    rt.Tick(kStep);
    EXPECT_TRUE(j.empty());
  }
}

// A hook that switches off a side of a later contact, destroys the other
// side, adds a collider and moves its own body away, all mid-delivery.
TEST(Physics, HooksMayRearrangeTheWorldWhileContactsAreDelivered) {
  Journal j;
  Runtime rt;
  SceneObject& chaos = Place(rt, "chaos", {0, 0, 0});
  chaos.AddComponent<RigidBody>().SetKinematic(true);
  AddCollider<SphereCollider>(chaos, "Chaos", true, 5.0f);
  ContactLog& log = chaos.AddComponent<ContactLog>(j, "chaos");
  SceneObject& a = Place(rt, "a", {1, 0, 0});
  AddCollider<SphereCollider>(a, "A", false);
  a.AddComponent<ContactLog>(j, "a");
  SceneObject& b = Place(rt, "b", {2, 0, 0});
  AddCollider<SphereCollider>(b, "B", false);
  b.AddComponent<ContactLog>(j, "b");
  SceneObject& c = Place(rt, "c", {3, 0, 0});
  AddCollider<SphereCollider>(c, "C", false);
  c.AddComponent<ContactLog>(j, "c");
  bool first = true;
  log.onTriggerEntered = [&](Collider& other) {
    if (!first) return;
    first = false;
    c.SetActive(false);
    rt.Destroy(other.sceneObject());
    AddCollider<SphereCollider>(Place(rt, "d", {0, 0, 0}), "D", false);
    chaos.transform().SetPosition({100, 0, 0});
  };

  rt.Tick(kStep);
  // a, waiting for destruction, hears nothing more; the contact ends when a goes
  // at the end of the frame.
  EXPECT_EQ(j, (Journal{"chaos trigger+ A", "chaos trigger+ B", "b trigger+ Chaos", "chaos trigger- A"}));
  j.clear();
  rt.Tick(kStep);  // chaos is far away now; d never met it
  EXPECT_EQ(j, (Journal{"chaos trigger- B", "b trigger- Chaos"}));
  EXPECT_EQ(Physics::Of(rt).contactCount(), 0u);
}

TEST(Physics, ContactsAreAnnouncedInColliderRegistrationOrder) {
  Journal j;
  Runtime rt;
  Collider* first = nullptr;
  for (const char* tag : {"A", "B", "C"}) {
    Collider& area = AddCollider<SphereCollider>(Place(rt, tag, {0, 0, 0}), tag, true);
    if (!first) first = &area;
  }
  first->SetEnabled(false);  // re-registered: now the last
  first->SetEnabled(true);
  SceneObject& player = Place(rt, "player", {0, 0, 0});
  player.AddComponent<RigidBody>();
  AddCollider<SphereCollider>(player, "Player", false);
  player.AddComponent<ContactLog>(j, "player");
  rt.Tick(kStep);
  EXPECT_EQ(j, (Journal{"player trigger+ B", "player trigger+ C", "player trigger+ A"}));
}

TEST(Physics, RigidBodyIsCarriedByItsVelocities) {
  Runtime rt;
  SceneObject& o = Place(rt, "o", {0, 0, 0});
  RigidBody& body = o.AddComponent<RigidBody>();
  body.SetVelocity({5, 0, -10});
  body.SetAngularVelocity({0, 90, 0});  // a quarter turn per second about world +y
  for (int i = 0; i < 50; ++i) rt.Tick(kStep);
  const Vec3 p = o.transform().position();
  EXPECT_NEAR(p.x, 5.0f, 1e-3f);
  EXPECT_NEAR(p.z, -10.0f, 1e-3f);
  EXPECT_NEAR(o.transform().eulerAngles().y, 90.0f, 1e-2f);

  // Zero velocities stop it; so does being kinematic, or a stopped clock.
  body.SetVelocity({});
  body.SetAngularVelocity({});
  rt.Tick(kStep);
  EXPECT_EQ(o.transform().position(), p);
  body.SetVelocity({1, 0, 0});
  body.SetKinematic(true);
  rt.Tick(kStep);
  EXPECT_EQ(o.transform().position(), p);
  body.SetKinematic(false);
  rt.clock().SetTimeScale(0);
  rt.Tick(kStep);
  EXPECT_EQ(o.transform().position(), p);
}

// Overlap tests for every pairing of shapes, each with a case just touching
// (or barely inside) and one just apart. Checked both ways round.
TEST(Physics, ShapeOverlapTable) {
  const Quat none;
  const Quat turned45 = Quat::Euler(0, 45, 0);
  const float root2 = std::sqrt(2.0f);
  struct Case {
    const char* name;
    WorldShape a;
    WorldShape b;
    bool overlap;
  };
  const Case cases[] = {
      {"sphere-sphere touching", SphereShape{{0, 0, 0}, 1}, SphereShape{{1.5f, 0, 0}, 0.5f}, true},
      {"sphere-sphere apart", SphereShape{{0, 0, 0}, 1}, SphereShape{{1.51f, 0, 0}, 0.5f}, false},
      {"sphere-box face", SphereShape{{1.99f, 0, 0}, 1}, BoxShape::Oriented({}, none, {1, 1, 1}), true},
      {"sphere-box past corner", SphereShape{{1.75f, 1.75f, 0}, 1}, BoxShape::Oriented({}, none, {1, 1, 1}), false},
      // The box turned 45 degrees reaches root2 along x, but not 1.5 along the diagonal.
      {"sphere-turned box at its edge", SphereShape{{root2 + 0.49f, 0, 0}, 0.5f},
       BoxShape::Oriented({}, turned45, {1, 1, 1}), true},
      {"sphere-turned box by its face", SphereShape{{1.2f, 0, 1.2f}, 0.2f}, BoxShape::Oriented({}, turned45, {1, 1, 1}),
       false},
      {"box-box faces", BoxShape::Oriented({}, none, {1, 1, 1}), BoxShape::Oriented({1.99f, 0.5f, 0}, none, {1, 1, 1}),
       true},
      {"box-box apart", BoxShape::Oriented({}, none, {1, 1, 1}), BoxShape::Oriented({2.01f, 0, 0}, none, {1, 1, 1}),
       false},
      {"box-turned box edge on face", BoxShape::Oriented({}, none, {1, 1, 1}),
       BoxShape::Oriented({1 + root2 - 0.01f, 0, 0}, turned45, {1, 1, 1}), true},
      {"box-turned box edge short of face", BoxShape::Oriented({}, none, {1, 1, 1}),
       BoxShape::Oriented({1 + root2 + 0.01f, 0, 0}, turned45, {1, 1, 1}), false},
      // Separated only along the cross product of two edges.
      {"box-box crossed edges apart", BoxShape::Oriented({}, Quat::Euler(45, 0, 0), {1, 1, 1}),
       BoxShape::Oriented({0, 2 * root2 + 0.05f, 0}, Quat::Euler(0, 0, 45), {1, 1, 1}), false},
      {"box-box crossed edges touching", BoxShape::Oriented({}, Quat::Euler(45, 0, 0), {1, 1, 1}),
       BoxShape::Oriented({0, 2 * root2 - 0.05f, 0}, Quat::Euler(0, 0, 45), {1, 1, 1}), true},
      {"capsule-sphere beside the segment", CapsuleShape{{0, -1, 0}, {0, 1, 0}, 0.5f},
       SphereShape{{0.99f, 0.5f, 0}, 0.5f}, true},
      {"capsule-sphere past the cap", CapsuleShape{{0, -1, 0}, {0, 1, 0}, 0.5f}, SphereShape{{0, 2.01f, 0}, 0.5f},
       false},
      {"capsule-capsule crossing", CapsuleShape{{-2, 0, 0}, {2, 0, 0}, 0.5f},
       CapsuleShape{{0, 0.99f, -2}, {0, 0.99f, 2}, 0.5f}, true},
      {"capsule-capsule crossing apart", CapsuleShape{{-2, 0, 0}, {2, 0, 0}, 0.5f},
       CapsuleShape{{0, 1.01f, -2}, {0, 1.01f, 2}, 0.5f}, false},
      {"capsule-capsule parallel", CapsuleShape{{0, 0, 0}, {0, 2, 0}, 0.5f},
       CapsuleShape{{0.99f, 1, 0}, {0.99f, 3, 0}, 0.5f}, true},
      {"capsule-capsule end to end apart", CapsuleShape{{0, 0, 0}, {0, 2, 0}, 0.5f},
       CapsuleShape{{0, 3.01f, 0}, {0, 5, 0}, 0.5f}, false},
      {"capsule-box through it", CapsuleShape{{-5, 0, 0}, {5, 0, 0}, 0.1f}, BoxShape::Oriented({}, none, {1, 1, 1}),
       true},
      {"capsule-box along an edge", CapsuleShape{{-5, 1.3f, 1.3f}, {5, 1.3f, 1.3f}, 0.43f},
       BoxShape::Oriented({}, none, {1, 1, 1}), true},
      {"capsule-box along an edge apart", CapsuleShape{{-5, 1.3f, 1.3f}, {5, 1.3f, 1.3f}, 0.42f},
       BoxShape::Oriented({}, none, {1, 1, 1}), false},
      // Across a turned box's edge at a slant to its faces: the nearest point
      // is mid-segment, 0.3 from the edge, with both ends much farther.
      {"capsule-turned box over its edge apart", CapsuleShape{{-2, 0, root2 + 0.3f}, {2, 0, root2 + 0.3f}, 0.29f},
       BoxShape::Oriented({}, turned45, {1, 1, 1}), false},
      {"capsule-turned box over its edge touching", CapsuleShape{{-2, 0, root2 + 0.3f}, {2, 0, root2 + 0.3f}, 0.31f},
       BoxShape::Oriented({}, turned45, {1, 1, 1}), true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    EXPECT_EQ(Overlaps(tc.a, tc.b), tc.overlap);
    EXPECT_EQ(Overlaps(tc.b, tc.a), tc.overlap);
    if (tc.overlap) {
      EXPECT_TRUE(BoundsOf(tc.a).Intersects(BoundsOf(tc.b)));  // the broad phase keeps it
    }
  }
}

// Colliders take their world shape from the object's placement: centre offset,
// rotation and (absolute) scale.
TEST(Physics, ColliderBoundsFollowTheObjectsPlacement) {
  Runtime rt;
  SceneObject& parent = Place(rt, "parent", {10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});  // local +z is world +x
  parent.transform().SetLocalScale({2, 2, 2});

  SceneObject& ball = rt.CreateObject("ball", &parent);
  ball.transform().SetLocalScale({1, -1.5f, 0.5f});
  SphereCollider& sphere = ball.AddComponent<SphereCollider>(0.5f);
  sphere.SetCenter({0, 0, 1});  // scaled by 0.5, then by the parent's 2: one unit along world +x

  SceneObject& crate = Place(rt, "crate", {0, 0, 0});
  crate.transform().SetEulerAngles({0, 45, 0});
  BoxCollider& box = crate.AddComponent<BoxCollider>(Vec3{2, 2, 2});

  SceneObject& pole = Place(rt, "pole", {0, 0, 0});
  pole.transform().SetLocalScale({3, 1, 2});
  CapsuleCollider& capsule = pole.AddComponent<CapsuleCollider>(0.5f, 2.0f, CapsuleCollider::Axis::X);

  struct Case {
    const char* name;
    Collider& collider;
    Vec3 center;
    Vec3 halfSize;
  };
  const float root2 = std::sqrt(2.0f);
  const Case cases[] = {
      {"sphere: radius by the largest scale", sphere, {11, 0, 0}, {1.5f, 1.5f, 1.5f}},
      {"box: turned", box, {0, 0, 0}, {root2, 1, root2}},
      // Length 2 * 3 along x, radius 0.5 * max(1, 2) across.
      {"capsule: along x", capsule, {0, 0, 0}, {3, 1, 1}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    const Bounds b = tc.collider.bounds();
    EXPECT_NEAR(b.center().x, tc.center.x, 1e-4f);
    EXPECT_NEAR(b.center().y, tc.center.y, 1e-4f);
    EXPECT_NEAR(b.center().z, tc.center.z, 1e-4f);
    EXPECT_NEAR(b.size().x, 2 * tc.halfSize.x, 1e-4f);
    EXPECT_NEAR(b.size().y, 2 * tc.halfSize.y, 1e-4f);
    EXPECT_NEAR(b.size().z, 2 * tc.halfSize.z, 1e-4f);
  }
  // The shape a collider keeps goes when an ancestor moves, and when one of
  // its own values changes.
  parent.transform().SetPosition({10, 5, 0});
  EXPECT_NEAR(sphere.bounds().center().y, 5.0f, 1e-4f);
  sphere.SetCenter({0, 0, 0});
  EXPECT_NEAR(sphere.bounds().center().x, 10.0f, 1e-4f);
  sphere.SetRadius(1.0f);
  EXPECT_NEAR(sphere.bounds().size().x, 6.0f, 1e-4f);
  box.SetSize({4, 4, 4});
  EXPECT_NEAR(box.bounds().size().y, 4.0f, 1e-4f);
  capsule.SetAxis(CapsuleCollider::Axis::Y);  // a ball now: radius 0.5 by 3 across
  EXPECT_NEAR(capsule.bounds().size().y, 3.0f, 1e-4f);
  capsule.SetHeight(4.0f);
  EXPECT_NEAR(capsule.bounds().size().y, 4.0f, 1e-4f);
  capsule.SetRadius(1.0f);
  EXPECT_NEAR(capsule.bounds().size().x, 6.0f, 1e-4f);
}

TEST(Physics, OverlapSphereFindsEnabledCollidersInRegistrationOrder) {
  Runtime rt;
  Collider& far = AddCollider<SphereCollider>(Place(rt, "far", {5, 0, 0}), "Far", false);
  Collider& wall = AddCollider<BoxCollider>(Place(rt, "wall", {1.4f, 0, 0}), "Wall", false);
  Collider& area = AddCollider<SphereCollider>(Place(rt, "area", {0, 0, 0}), "Area", true);
  Collider& off = AddCollider<SphereCollider>(Place(rt, "off", {0, 0, 0}), "Off", false);
  off.SetEnabled(false);
  EXPECT_EQ(Physics::Of(rt).OverlapSphere({0, 0, 0}, 1.0f), (std::vector<Collider*>{&wall, &area}));
  EXPECT_EQ(Physics::Of(rt).OverlapSphere({5, 0, 0}, 0.1f), (std::vector<Collider*>{&far}));
}

TEST(Physics, NegativeSizesAreRefusedWithAWarning) {
  CaptureSink capture;
  Runtime rt;
  SceneObject& o = rt.CreateObject("o");
  EXPECT_EQ(o.AddComponent<SphereCollider>(-1.0f).radius(), 0.0f);
  EXPECT_EQ(o.AddComponent<BoxCollider>(Vec3{1, -2, 1}).size(), (Vec3{1, 0, 1}));
  CapsuleCollider& capsule = o.AddComponent<CapsuleCollider>();
  capsule.SetHeight(std::nanf(""));
  EXPECT_EQ(capsule.height(), 0.0f);
  EXPECT_EQ(capsule.bounds().size(), (Vec3{1, 1, 1}));  // a ball of the radius
  EXPECT_EQ(capture.Count(LogLevel::Warning, "Collider"), 3);
}

}  // namespace
}  // namespace engine
