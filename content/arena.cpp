/*
 * Builds the scene a fight takes place in and stores pointers to its working parts in the
 * OnGameManager. Everything goes through three helpers: Child places an object under a parent,
 * Mesh gives it a shape, and Effect makes a particle burst that starts switched off. The three
 * public builders share only the material set and the manager, and none reads what another has
 * stored. Points on the field come from arena::ArcPoint, so borders, bomb slots and fence all bend
 * round one centre. Bomb bodies, trails and effects start inactive and are reached later through
 * the pointers kept in each BombController.
 */
#include "content/arena.h"

#include <cmath>
#include <iterator>
#include <string>

#include "content/arena_layout.h"
#include "content/materials.h"
#include "content/physics_layers.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "game/actors/auto_deactive_eff.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/bomb_physical.h"
#include "game/actors/bomb_slots.h"
#include "game/data/user_data_constants.h"
#include "game/session/on_game_manager.h"

namespace content {

namespace parts {

// The position is in the parent's space, so a parent that is turned or scaled carries the child
// with it. Callers that need a world position call SetPosition on the result afterwards.
engine::SceneObject& Child(engine::Runtime& rt, engine::SceneObject& parent, const char* name,
                           const engine::Vec3& localPosition) {
  engine::SceneObject& o = rt.CreateObject(name, &parent);
  o.transform().SetLocalPosition(localPosition);
  return o;
}

// Adds a new renderer on each call instead of reusing one, so calling it twice on one object gives
// that object two shapes; the bomb body gets its fuse that way. The offset moves the shape alone
// and leaves the object's origin and colliders where they are.
engine::MeshRenderer& Mesh(engine::SceneObject& o, engine::MeshKind kind, const engine::Material* material,
                           const engine::Vec3& size, const engine::Vec3& offset) {
  auto& mesh = o.AddComponent<engine::MeshRenderer>(kind, material);
  mesh.SetSize(size);
  mesh.SetOffset(offset);
  return mesh;
}

engine::SceneObject& Effect(engine::Runtime& rt, engine::SceneObject& parent, const char* name,
                            const engine::ParticleLook& look, float seconds, bool looping,
                            const engine::Vec3& localPosition) {
  engine::SceneObject& o = Child(rt, parent, name, localPosition);
  auto& particles = o.AddComponent<engine::ParticleEffect>(seconds, looping);
  particles.SetLook(look);
  // After the effect, whose enabling starts the run the watch looks at.
  if (!looping) o.AddComponent<AutoDeactiveEff>();
  // Switched off last, after its components are in place. A looping effect gets no watcher above,
  // so whoever shows one must also hide it.
  o.SetActive(false);
  return o;
}

}  // namespace parts

namespace {

using engine::Color;
using engine::MeshKind;
using engine::Vec3;
using parts::Child;
using parts::Effect;
using parts::Mesh;

// Burst areas reach about as far as the burst's particles fly.
constexpr float kPoisonAreaRadius = 1.4f;
constexpr float kFireAreaRadius = 1.6f;
// Colliders take this radius as it is, while meshes take full sizes and so use twice the value,
// 0.5. At the slots' rest height of 0.4 the bomb's underside hangs 0.15 above the ground.
constexpr float kBombRadius = 0.25f;

// Puts one wall at each end of a side's walking arc. The ends lie at 38 degrees, outside the 32
// degrees the bomb slots spread over, so the outermost slots stay between the walls.
void AddBorders(engine::Runtime& rt, engine::SceneObject& floor, arena::Side side, const char* sideName) {
  const GameMaterials& m = Materials();
  struct End {
    const char* tag;
    float angle;
  };
  for (const End end :
       {End{USER_DATA::TagBorderL, -arena::kBorderAngle}, End{USER_DATA::TagBorderR, arena::kBorderAngle}}) {
    // Only the object's name tells the two sides apart; the collider's tag is the same for the
    // player's and the enemies' border at the same end.
    engine::SceneObject& border = Child(rt, floor, (std::string(end.tag) + sideName).c_str());
    // The centre stands at height 1 and the collider is 2 high, so it reaches from the ground to y
    // = 2. Turned toward the centre, its 2.4 depth runs along the radius and covers distances 4.8
    // to 7.2, with the walking arc of 6 in the middle.
    border.transform().SetPosition(arena::ArcPoint(side, end.angle, 1.0f));
    border.transform().SetEulerAngles({0.0f, arena::FacingCentre(side, end.angle), 0.0f});
    // Thin along the arc, so a walker stops right at it.
    const Vec3 size{0.3f, 2.0f, 2.4f};
    auto& wall = border.AddComponent<engine::BoxCollider>(size);
    wall.SetTag(end.tag);
    wall.SetLayer(layers::kBorders);
    // The drawn wall is lower than the collider: 1.2 high and shifted down by 0.4, it spans y = 0
    // to 1.2 and still stands on the ground.
    Mesh(border, MeshKind::Box, &m.border, {0.3f, 1.2f, 1.6f}, {0.0f, -0.4f, 0.0f});
  }
}

// Dressing: a fence round the far edge of the moor, rocks and tufts of grass
// beside the field. None of it has a collider, and none of it stands on a
// walking arc or between the two sides where bombs fly, so it never blocks a
// bomb or a walker nor hides one.
void BuildDressing(engine::Runtime& rt, engine::SceneObject& root) {
  const GameMaterials& m = Materials();
  engine::SceneObject& dressing = Child(rt, root, "Dressing");
  // The fence: posts on an arc behind the enemies, two rails between each.
  constexpr float kFenceRadius = 11.2f;
  constexpr int kPosts = 9;
  constexpr float kFenceSpread = 66.0f;
  // Same centre as the walking arcs but at the fence's own radius, so the fence runs parallel to
  // the enemies' arc.
  auto fenceAt = [&](float angle, float height) {
    return arena::ArcPoint(arena::Side::Enemies, angle, height, kFenceRadius);
  };
  for (int i = 0; i < kPosts; ++i) {
    // Spreads the posts evenly from one end to the other: with nine posts the step is 132 / 8 =
    // 16.5 degrees, so post 0 is at -66, post 4 at 0 and post 8 at 66. The division needs at least
    // two posts.
    const float angle = -kFenceSpread + 2.0f * kFenceSpread * static_cast<float>(i) / (kPosts - 1);
    engine::SceneObject& post = Child(rt, dressing, "FencePost", fenceAt(angle, 0.55f));
    post.transform().SetEulerAngles({0.0f, arena::FacingCentre(arena::Side::Enemies, angle), 0.0f});
    Mesh(post, MeshKind::Box, &m.fence, {0.22f, 1.1f, 0.22f});
    // Nine posts leave eight gaps, so the last post starts no rails.
    if (i + 1 == kPosts) break;
    const float next = -kFenceSpread + 2.0f * kFenceSpread * static_cast<float>(i + 1) / (kPosts - 1);
    const Vec3 a = fenceAt(angle, 0.0f);
    const Vec3 b = fenceAt(next, 0.0f);
    const Vec3 mid = (a + b) * 0.5f;
    const float length = engine::Distance(a, b);
    // Yaw is measured from +z toward +x, hence x before z in atan2. The rail's length lies on its
    // z axis, so this yaw points it from one post straight at the next.
    const float yaw = std::atan2(b.x - a.x, b.z - a.z) * 180.0f / 3.14159265f;
    for (const float height : {0.45f, 0.85f}) {
      // The middle of the straight line between the posts, not of the arc, so both ends of a rail
      // of this length meet the posts.
      engine::SceneObject& rail = Child(rt, dressing, "FenceRail", {mid.x, height, mid.z});
      rail.transform().SetEulerAngles({0.0f, yaw, 0.0f});
      Mesh(rail, MeshKind::Box, &m.fence, {0.08f, 0.12f, length});
    }
  }
  // Rocks and tufts, by where they lie: x across the arena, z along it.
  struct Rock {
    float x, z, size, turn;
  };
  const Rock rocks[] = {{-5.5f, 0.9f, 0.9f, 20}, {5.7f, -0.7f, 1.1f, 70},  {-6.2f, 7.4f, 0.8f, 140},
                        {6.5f, 8.2f, 1.0f, 200}, {2.7f, -9.1f, 0.6f, 250}, {-5.4f, -5.8f, 0.7f, 310}};
  // A rock is two blocks turned across each other, chunky as moor stones
  // are: a few faces each, lit flat.
  for (const Rock& r : rocks) {
    // The centre is lifted by 0.2 of the size while the block's half height is 0.25 of it, so
    // before tilting the rock sinks a little into the ground. For size 0.9 that is 0.18 against
    // 0.225.
    engine::SceneObject& rock = Child(rt, dressing, "Rock", {r.x, 0.2f * r.size, r.z});
    rock.transform().SetEulerAngles({10.0f, r.turn, 14.0f});
    Mesh(rock, MeshKind::Box, &m.rock, Vec3{0.9f, 0.5f, 0.7f} * r.size);
    // The size is multiplied in here as well because the rock object itself is not scaled. As a
    // child, the cap does follow the rock's tilt and turn, and its own angles are added on top.
    engine::SceneObject& cap = Child(rt, rock, "Top", Vec3{0.05f, 0.12f, -0.05f} * r.size);
    cap.transform().SetLocalEulerAngles({-18.0f, 40.0f, 10.0f});
    Mesh(cap, MeshKind::Box, &m.rockLight, Vec3{0.62f, 0.4f, 0.56f} * r.size);
  }
  const Vec3 tufts[] = {{-5.2f, 0, 2.4f}, {5.3f, 0, 1.3f},   {-5.9f, 0, -1.6f}, {6.1f, 0, 3.4f},
                        {-5.0f, 0, 6.8f}, {5.4f, 0, 6.4f},   {-3.6f, 0, 9.6f},  {3.2f, 0, 9.8f},
                        {0.8f, 0, 10.2f}, {-2.2f, 0, -8.8f}, {1.6f, 0, -9.4f},  {5.2f, 0, -5.6f}};
  for (std::size_t i = 0; i < std::size(tufts); ++i) {
    engine::SceneObject& tuft = Child(rt, dressing, "Tuft", tufts[i]);
    // A fixed step of 37 degrees gives each of the twelve tufts a different heading and the same
    // look on every run.
    tuft.transform().SetEulerAngles({0.0f, 37.0f * static_cast<float>(i), 0.0f});
    const Vec3 blades[] = {{0.06f, 0.0f, 0.0f}, {-0.07f, 0.0f, 0.05f}};
    const float lean[] = {12.0f, -16.0f};
    for (int b = 0; b < 2; ++b) {
      // 0.18 is half the blade's height of 0.36. The two blades lean opposite ways, so the tuft
      // opens toward the top.
      engine::SceneObject& blade = Child(rt, tuft, "Blade", blades[b] + Vec3{0.0f, 0.18f, 0.0f});
      blade.transform().SetLocalEulerAngles({0.0f, 0.0f, lean[b]});
      Mesh(blade, MeshKind::Cone, b == 0 ? &m.grassDark : &m.grass, {0.13f, 0.36f, 0.13f});
    }
  }
}

}  // namespace

// The floor, backdrop and dressing go under the given root, but the centre point goes under the
// manager's own object. The manager keeps raw addresses of what is made here, so these objects
// have to outlive its use of them.
void BuildArena(engine::Runtime& rt, engine::SceneObject& root, OnGameManager& manager) {
  const GameMaterials& m = Materials();

  engine::SceneObject& floor = Child(rt, root, "Floor");
  auto& ground = floor.AddComponent<engine::BoxCollider>(Vec3{40.0f, 1.0f, 40.0f});
  ground.SetCenter({0.0f, -0.5f, 0.0f});  // the top face is the ground, y = 0
  ground.SetTag(USER_DATA::TagBackGround);
  // The drawn plane is 22 across while the ground collider is 40, so there is still ground to hit
  // beyond the visible floor.
  manager.meshRendererFloor1 = &Mesh(floor, MeshKind::Plane, &m.floors[0], {22.0f, 1.0f, 22.0f});
  engine::SceneObject& rim = Child(rt, floor, "FloorRim", {0.0f, -0.02f, 0.0f});
  manager.meshRendererFloor2 = &Mesh(rim, MeshKind::Cylinder, &m.floors[0], {26.0f, 0.04f, 26.0f});
  AddBorders(rt, floor, arena::Side::Player, "Player");
  AddBorders(rt, floor, arena::Side::Enemies, "Enemies");
  manager.floorObj = &floor;

  engine::SceneObject& backdrop = Child(rt, root, "Backdrop", {0.0f, 6.0f, 28.0f});
  // Tips the flat plane upright, which turns its 40 of depth into height. Centred at y = 6, it
  // reaches from -14 to 26 and leaves no gap at the horizon line.
  backdrop.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
  manager.meshRendererBG = &Mesh(backdrop, MeshKind::Plane, &m.backgrounds[0], {90.0f, 1.0f, 40.0f});
  // Lies a little below the floor, so the two large planes never share a height.
  engine::SceneObject& surround = Child(rt, root, "Surround", {0.0f, -0.1f, 0.0f});
  manager.meshRendererBG1 = &Mesh(surround, MeshKind::Plane, &m.backgrounds[0], {140.0f, 1.0f, 140.0f});
  manager.materialsBG = {&m.backgrounds[0], &m.backgrounds[1], &m.backgrounds[2], &m.backgrounds[3]};
  manager.materialsFloor = {&m.floors[0]};

  BuildDressing(rt, root);

  engine::SceneObject& centre = Child(rt, manager.sceneObject(), "CentrePoint", arena::kCentre);
  // The disc is 0.03 thick and raised by half of that, so it rests on the ground while the
  // object's origin, used as the target, stays at y = 0.
  Mesh(centre, MeshKind::Cylinder, &m.border, {0.6f, 0.03f, 0.6f}, {0.0f, 0.015f, 0.0f});
  manager.target = &centre.transform();
}

// Fills the manager's two lists in step, so one index names the same slot in both, and that index
// also decides the side. Both lists are emptied first so that indices start at 0.
void BuildBombSlots(engine::Runtime& rt, OnGameManager& manager) {
  const GameMaterials& m = Materials();
  manager.bombs.clear();
  manager.bombControllers.clear();
  engine::SceneObject* sides[2] = {&Child(rt, manager.sceneObject(), "PlayerBombs"),
                                   &Child(rt, manager.sceneObject(), "EnemyBombs")};
  for (int i = 0; i < kBombSlotCount; ++i) {
    const bool playerSide = i < kPlayerBombSlotsEnd;
    engine::SceneObject& home = *sides[playerSide ? 0 : 1];
    // The side's slots spread evenly over the arc, the first and last at its ends.
    const float step = 2.0f * arena::kSlotSpreadAngle / static_cast<float>(kBombSlotsPerSide - 1);
    // The remainder restarts the count for the second side. With six slots a side the step is 64 /
    // 5 = 12.8 degrees, so slot 7 is the enemies' second at -32 + 12.8 = -19.2. A side needs at
    // least two slots, or the step divides by zero.
    const float angle = -arena::kSlotSpreadAngle + step * static_cast<float>(i % kBombSlotsPerSide);
    engine::SceneObject& slot = Child(rt, home, ("BombSlot" + std::to_string(i)).c_str());
    // Set in world space, so the slot lands on its arc wherever the manager's object stands.
    slot.transform().SetPosition(
        arena::ArcPoint(playerSide ? arena::Side::Player : arena::Side::Enemies, angle, arena::kSlotHeight));
    auto& bomb = slot.AddComponent<BombController>();

    engine::SceneObject& body = Child(rt, slot, "Body");
    bomb.meshRenderer = &Mesh(body, MeshKind::Sphere, &m.bombs[0], Vec3::One() * (2.0f * kBombRadius));
    // The fuse is a second shape on the body itself: a body without children
    // is shown and hidden without walking (or copying) a subtree.
    Mesh(body, MeshKind::Cylinder, &m.slingshot, {0.06f, 0.14f, 0.06f}, {0.0f, kBombRadius, 0.0f});
    auto& trigger = body.AddComponent<engine::SphereCollider>(kBombRadius);
    // A trigger reports what it overlaps without pushing it.
    trigger.SetTrigger(true);
    trigger.SetTag(USER_DATA::TagBomb);
    trigger.SetLayer(layers::kBombs);
    // Contacts need a body on one side: the slot's own, moved only by its
    // owners (hands and the throw path).
    body.AddComponent<engine::RigidBody>().SetKinematic(true);
    auto& physical = body.AddComponent<BombPhysical>();
    physical.bombController = &bomb;
    body.SetActive(false);  // free until the spawner shows it

    // The trail and the effects hang on the slot and not on the body, so they can show while the
    // body is switched off.
    engine::SceneObject& trail = Child(rt, slot, "Trail");
    bomb.meshRendererTrail = &Mesh(trail, MeshKind::Cylinder, &m.bombs[0], {0.8f, 0.05f, 0.8f});
    trail.SetActive(false);

    // A miss throws up dull dust; a hit flares bright and wide.
    engine::SceneObject& burst =
        Effect(rt, slot, "Particle", {Color::Bytes(70, 65, 60), 28, 1.2f, 0.18f, 3.0f}, 0.7f, false);
    engine::SceneObject& hit =
        Effect(rt, slot, "ParticleHit", {Color::Bytes(255, 235, 150), 44, 1.7f, 0.24f, 5.0f}, 0.6f, false);
    // A glowing tip with sparks flying off it.
    engine::SceneObject& spark = Effect(rt, slot, "FuseSpark", {Color::Bytes(255, 230, 90), 14, 0.35f, 0.11f, 1.6f},
                                        0.3f, true, {0.0f, kBombRadius + 0.12f, 0.0f});
    // On the spark's own object, so the glow appears and vanishes together with the sparks.
    Mesh(spark, MeshKind::Sphere, &m.fuseGlow, Vec3::One() * 0.16f);
    engine::SceneObject& skill =
        Effect(rt, slot, "ParticleSkill", {Color::Bytes(150, 220, 60), 36, kPoisonAreaRadius, 0.2f, 2.5f}, 1.2f, false);
    // The area shares the object of its burst, so it is there only while the burst is: the effect
    // does not loop, and its watcher switches both off. The radius is the same constant the
    // particles use, which keeps the sight and the reach equal. The fire area below works alike.
    auto& poison = skill.AddComponent<engine::SphereCollider>(kPoisonAreaRadius);
    poison.SetTrigger(true);
    poison.SetTag("SkillPoison");
    poison.SetLayer(layers::kAreas);
    engine::SceneObject& ice =
        Effect(rt, slot, "VfxIce", {Color::Bytes(170, 230, 255), 30, 1.3f, 0.16f, 3.0f}, 0.8f, false);
    engine::SceneObject& fire =
        Effect(rt, slot, "VfxFire", {Color::Bytes(255, 120, 30), 40, kFireAreaRadius, 0.22f, 3.5f}, 1.0f, false);
    auto& flames = fire.AddComponent<engine::SphereCollider>(kFireAreaRadius);
    flames.SetTrigger(true);
    flames.SetTag("SkillFire");
    flames.SetLayer(layers::kAreas);
    engine::SceneObject& slow =
        Effect(rt, slot, "VfxSlow", {Color::Bytes(170, 100, 230), 24, 1.2f, 0.16f, 2.0f}, 0.8f, false);
    // The only looping effect of a slot besides the fuse spark, so it runs until it is switched
    // off from outside.
    engine::SceneObject& change =
        Effect(rt, slot, "VfxChange", {Color::Bytes(255, 255, 220), 16, 0.6f, 0.1f, 1.5f}, 1.0f, true);

    bomb.bombPhysical = &physical;
    // The home object of the slot's side, kept so the slot can be told where it belongs in the
    // scene.
    bomb.parent = &home.transform();
    bomb.colliderBomb = &trigger;
    bomb.isBombPlayer = playerSide;
    bomb.bomb = &body;
    bomb.bombTrail = &trail;
    bomb.particle = &burst;
    bomb.particleHit = &hit;
    bomb.fuseSpark = &spark;
    bomb.particleSkill = &skill;
    bomb.vfxIceExplosion = &ice;
    bomb.vfxFireExplosion = &fire;
    bomb.vfxSlowExplosion = &slow;
    bomb.vfxChangeBomb = &change;
    // The order of the bomb materials matters here: normal, ice, fire, slow. Entry 0 is also what
    // the body and trail are built with.
    bomb.normalMaterial = &m.bombs[0];
    bomb.iceMaterial = &m.bombs[1];
    bomb.fireMaterial = &m.bombs[2];
    bomb.SlowMaterial = &m.bombs[3];

    manager.bombs.push_back(&slot.transform());
    manager.bombControllers.push_back(&bomb);
  }
}

// The rig carries the position and tilt, and the camera sits at its origin as a child, so either
// can be moved without disturbing the other. The position is relative to the manager's object,
// which must stand at the world origin for the layout's values to hold.
void BuildCameraRig(engine::Runtime& rt, OnGameManager& manager) {
  engine::SceneObject& rig = Child(rt, manager.sceneObject(), "CameraRig", arena::kCameraPosition);
  rig.transform().SetEulerAngles(arena::kCameraEuler);
  engine::SceneObject& view = Child(rt, rig, "CameraInGame");
  auto& camera = view.AddComponent<engine::Camera>();
  camera.SetFieldOfView(arena::kCameraFieldOfView);
  camera.SetClearColor(Color::Bytes(200, 225, 240));
  manager.tranformCamera = &rig.transform();
  manager.cameraInGame = &camera;
}

}  // namespace content
