#include "content/characters.h"

#include <array>
#include <string>
#include <utility>

#include "content/animations.h"
#include "content/arena.h"
#include "content/arena_layout.h"
#include "content/figure_models.h"
#include "content/figure_parts.h"
#include "content/item_looks.h"
#include "content/materials.h"
#include "content/physics_layers.h"
#include "engine/animation/animation_controller.h"
#include "engine/math/vec2.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/actors/boss_controller.h"
#include "game/actors/boss_modelling.h"
#include "game/actors/boss_physical.h"
#include "game/actors/curve_line.h"
#include "game/actors/damage_number.h"
#include "game/actors/enemy_controller.h"
#include "game/actors/enemy_modelling.h"
#include "game/actors/enemy_physical.h"
#include "game/actors/follow_camera.h"
#include "game/actors/health_bar_controller.h"
#include "game/actors/hit_flash.h"
#include "game/actors/pet_controller.h"
#include "game/actors/pet_follow.h"
#include "game/actors/pet_modeling.h"
#include "game/actors/player_controller.h"
#include "game/actors/player_modelling.h"
#include "game/actors/player_physical.h"
#include "game/actors/pose_driver.h"
#include "game/actors/skill_cotroller.h"
#include "game/actors/skill_effect.h"
#include "game/actors/sling_animator.h"
#include "game/data/items/global_config.h"
#include "game/data/user_data_constants.h"

namespace content {

namespace {

using engine::Color;
using engine::MeshKind;
using engine::Vec3;
using parts::Child;
using parts::Effect;
using parts::Mesh;

// A character in its own units: the root at the middle of the body.
constexpr float kBodyRadius = 0.4f;
constexpr float kBodyHeight = 1.8f;
// Where a held bomb sits: in front of the body, clear of its collider, so the
// bomb touches nothing of its thrower on the way out. The figure's right arm
// reaches for it.
constexpr Vec3 kHand{0.3f, 0.35f, 0.8f};
constexpr float kCurveVertexCount = 1000.0f;
constexpr float kCurveMiddleHeight = 10.0f;
// How much larger than the player the others are drawn, so that each reads
// at a glance across the arena; their colliders keep the fight's sizes.
constexpr float kEnemyLook = 1.3f;
constexpr float kMiniBossLook = 1.2f;  // on a root already 1.3 times the player
constexpr float kBossLook = 2.2f;
// The damage number: large enough to read at 540 x 960, in a red that stands
// out from the sky and the grass alike, with a dark rim.
constexpr Color kDamageColour = Color::Bytes(255, 60, 40);
constexpr Color kDamageRim = Color::Bytes(60, 12, 10);
// Where it starts, above the health bar (in the player's units).
constexpr float kDamageAboveBar = 0.4f;

struct Figure {
  engine::SceneObject* model;
  engine::AnimationController* animator;
  engine::MeshRenderer* body;
  figure::Built parts;
};

// The figure of `kind` drawn `look` times its own size with its feet on the
// ground (its root stands `rootHeight` above it, in the root's units), on a
// model object whose PoseDriver plays `definition`'s clips on its joints; a
// slingshot in the left hand where the figure has one.
Figure BuildFigure(engine::Runtime& rt, engine::SceneObject& root, figures::Fighter kind, const engine::Material* body,
                   std::shared_ptr<const engine::AnimatorDefinition> definition, float look, float rootHeight = 1.0f) {
  engine::SceneObject& model = Child(rt, root, "Model", {0.0f, look - rootHeight, 0.0f});
  model.transform().SetLocalScale(Vec3::One() * look);
  auto& animator = model.AddComponent<engine::AnimationController>(std::move(definition));
  figure::Built parts = figure::Build(rt, model, figures::FighterParts(kind, body));
  if (engine::SceneObject* sling = parts.Find(figures::joint::kSlingshot)) {
    auto& slingAnimator = sling->AddComponent<engine::AnimationController>(animations::Slingshot());
    sling->AddComponent<SlingAnimator>().animator = &slingAnimator;
  }
  model.AddComponent<PoseDriver>().reachJoint = figures::joint::kArmR;
  return {&model, &animator, parts.ShapeOf(figures::joint::kBody), std::move(parts)};
}

// Every skin's pattern and hat on the player's figure, each shown only while
// its skin is worn.
void AddSkinPieces(engine::Runtime& rt, const Figure& figure, ModelAnimControl& model) {
  const std::vector<SkinWear>& wears = SkinWears();
  for (std::size_t id = 0; id < wears.size(); ++id) {
    for (engine::SceneObject* piece :
         figure::Attach(rt, figure.parts, *figure.model, figures::OutfitParts(wears[id]))) {
      piece->SetActive(id == 0);
      model.skinPieces.push_back({static_cast<int>(id), piece});
    }
  }
}

// Over the head (or the horns or crown) of a fighter drawn as BuildFigure
// draws it, in its root's space.
float BarHeight(figures::Fighter kind, float look, float rootHeight = 1.0f) {
  return (look - rootHeight) + figures::TopOf(kind) * look + 0.3f;
}

SlingAnimator* SlingOf(const Figure& figure) { return figure.model->GetComponentInChildren<SlingAnimator>(); }

void CollectShapes(engine::SceneObject& object, std::vector<engine::Ref<engine::MeshRenderer>>& shapes) {
  for (const auto& component : object.components()) {
    if (auto* shape = dynamic_cast<engine::MeshRenderer*>(component.get())) shapes.emplace_back(shape);
  }
  for (engine::Transform* child : object.transform().children()) CollectShapes(child->sceneObject(), shapes);
}

// The whole figure blinks white when its health bar takes damage; the
// player's also shakes the camera.
void AddHitFlash(engine::SceneObject& root, const Figure& figure, HealthBarController& health,
                 engine::Transform* cameraView) {
  auto& flash = root.AddComponent<HitFlash>();
  CollectShapes(*figure.model, flash.shapes);
  flash.flashMaterial = &Materials().hitFlash;
  flash.calmerMaterial = &Materials().hitTint;
  flash.cameraView = cameraView;
  health.hitFlash = &flash;
}

// A world-space canvas over a character, `height` up its root, in
// hundredths of a unit, turned to the camera: where its bar and its damage
// number hang.
engine::SceneObject& OverheadCanvas(engine::Runtime& rt, engine::SceneObject& root, const char* name, float height,
                                    engine::Vec2 size) {
  engine::SceneObject& canvas = Child(rt, root, name, {0.0f, height, 0.0f});
  canvas.transform().SetLocalScale(Vec3::One() * 0.01f);
  canvas.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
  engine::RectTransform::Of(canvas).SetSizeDelta(size);
  canvas.AddComponent<FollowCamera>();
  return canvas;
}

// The "−N" a hit raises over an enemy's head, in display-like segments: a
// red bar in a dark rim each. It hangs on the character's root, so the blow
// that fells an enemy (and hides its figure) still shows its number.
void AddDamageNumber(engine::Runtime& rt, engine::SceneObject& root, float height, HealthBarController& health) {
  constexpr engine::Vec2 kGlyph{44.0f, 76.0f};
  constexpr float kBar = 12.0f;
  constexpr float kRim = 4.0f;
  constexpr float kAdvance = kGlyph.x + 20.0f;
  // Centre and size of each segment in its glyph, in DamageNumber's order.
  constexpr float kHalfW = kGlyph.x / 2 - kBar / 2;
  constexpr float kHalfH = kGlyph.y / 2 - kBar / 2;
  constexpr engine::Vec2 kAcross{kGlyph.x, kBar};
  constexpr engine::Vec2 kDown{kBar, kGlyph.y / 2 + kBar / 2};
  constexpr std::array<std::pair<engine::Vec2, engine::Vec2>, 7> kSegments{{
      {{0, kHalfH}, kAcross},
      {{kHalfW, kGlyph.y / 4}, kDown},
      {{kHalfW, -kGlyph.y / 4}, kDown},
      {{0, -kHalfH}, kAcross},
      {{-kHalfW, -kGlyph.y / 4}, kDown},
      {{-kHalfW, kGlyph.y / 4}, kDown},
      {{0, 0}, kAcross},
  }};
  auto place = [&](engine::SceneObject& parent, const char* name, engine::Vec2 at,
                   engine::Vec2 size) -> engine::SceneObject& {
    engine::SceneObject& o = Child(rt, parent, name);
    engine::RectTransform& r = engine::RectTransform::Of(o);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return o;
  };

  engine::SceneObject& holder = OverheadCanvas(rt, root, "DamageNumber", height, {3 * kAdvance, kGlyph.y});
  auto& number = holder.AddComponent<DamageNumber>();
  number.advance = kAdvance;
  number.narrowOne = kHalfW;
  engine::SceneObject& rising = place(holder, "Number", {0, 0}, {3 * kAdvance, kGlyph.y});
  number.number = &engine::RectTransform::Of(rising);
  for (DamageNumber::Glyph& glyph : number.glyphs) {
    engine::SceneObject& g = place(rising, "Glyph", {0, 0}, kGlyph);
    glyph.place = &engine::RectTransform::Of(g);
    for (std::size_t k = 0; k < kSegments.size(); ++k) {
      const auto& [at, size] = kSegments[k];
      engine::SceneObject& rim = place(g, "Segment", at, size + engine::Vec2{2 * kRim, 2 * kRim});
      auto& dark = rim.AddComponent<engine::Image>();
      dark.SetColor(kDamageRim);
      engine::SceneObject& bar = place(rim, "Bar", {0, 0}, size);
      auto& red = bar.AddComponent<engine::Image>();
      red.SetColor(kDamageColour);
      glyph.segments[k] = &rim;
      number.inks.emplace_back(&dark);
      number.inks.emplace_back(&red);
    }
  }
  rising.SetActive(false);
  health.damageNumber = &number;
}

// A bar of `steps` health over the character's head: a dark frame round a
// groove, the fill inside, thick enough to read across the arena.
HealthBarController& BuildHealthBar(engine::Runtime& rt, engine::SceneObject& root, float height, float width,
                                    Color fillColour, int steps) {
  constexpr float kThickness = 30.0f;
  constexpr float kFrame = 5.0f;
  engine::SceneObject& bar = OverheadCanvas(rt, root, "HealthBar", height, {width, kThickness});
  auto stretch = [](engine::SceneObject& o, float inset) {
    engine::RectTransform& r = engine::RectTransform::Of(o);
    r.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    r.SetSizeDelta({-2.0f * inset, -2.0f * inset});
  };
  engine::SceneObject& frame = Child(rt, bar, "Frame");
  frame.AddComponent<engine::Image>().SetColor(Color::Bytes(24, 22, 30));
  stretch(frame, 0.0f);
  engine::SceneObject& back = Child(rt, bar, "Back");
  back.AddComponent<engine::Image>().SetColor(Color::Bytes(70, 62, 72));
  stretch(back, kFrame);
  engine::SceneObject& fillObject = Child(rt, bar, "Fill");
  auto& fill = fillObject.AddComponent<engine::Image>();
  fill.SetColor(fillColour);
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  stretch(fillObject, kFrame);
  auto& health = bar.AddComponent<HealthBarController>();
  health.healthBar = &fill;
  health.valueCurrent = steps;
  return health;
}

// The aim point, the aiming curve from the hand to it, and the hand.
// The enemies' curves are dashed and the player's solid, so the two differ by
// more than colour (a player who does not tell red from white tells them).
enum class AimPattern { Solid, Dashed };
// The aim point, the aiming curve from the hand to it, and the hand.
struct Aim {
  engine::Transform* hand;
  engine::Transform* point;
  CurveLine* curve;
};

Aim BuildAim(engine::Runtime& rt, engine::SceneObject& root, Color lineColour, AimPattern pattern,
             const engine::Material* markMaterial) {
  engine::SceneObject& hand = Child(rt, root, "Hand", kHand);
  engine::SceneObject& point = Child(rt, root, "EndPointTarget");
  engine::SceneObject& curveObject = Child(rt, root, "AimCurve");
  auto& line = curveObject.AddComponent<engine::LineRenderer>();
  line.SetWidth(0.06f);
  line.SetColor(lineColour);
  if (pattern == AimPattern::Dashed) line.SetDashes(0.45f, 0.3f);
  auto& curve = curveObject.AddComponent<CurveLine>();
  curve.lineRenderer = &line;
  curve.pointStart = &hand.transform();
  curve.pointEnd = &point.transform();
  curve.vertexCount = kCurveVertexCount;
  curve.pointMiddleY = kCurveMiddleHeight;
  // A flat disc of the line's colour where the bomb will come down.
  engine::SceneObject& mark = Child(rt, root, "LandingMark");
  Mesh(mark, MeshKind::Cylinder, markMaterial, {0.9f, 0.02f, 0.9f});
  mark.SetActive(false);
  curve.landingMark = &mark;
  return {&hand.transform(), &point.transform(), &curve};
}

void BuildPets(engine::Runtime& rt, engine::SceneObject& parent, engine::Transform& owner, PlayerModelling& model) {
  const std::vector<PetWear>& wears = PetWears();
  const std::size_t count = GlobalConfig::Exists() ? GlobalConfig::Instance().petItems.size() : wears.size();
  // Behind the player's right shoulder, on the ground.
  const Vec3 offset{1.0f, -0.6f, -0.7f};
  for (std::size_t i = 0; i < count; ++i) {
    engine::SceneObject& pet = Child(rt, parent, ("Pet" + std::to_string(i)).c_str());
    pet.transform().SetPosition(owner.position() + offset);
    figure::Build(rt, pet, figures::PetParts(wears[i % wears.size()]));
    auto& animator = pet.AddComponent<engine::AnimationController>(animations::Pet());
    pet.AddComponent<PoseDriver>();
    auto& modeling = pet.AddComponent<PetModeling>();
    modeling.petAnimator = &animator;
    auto& controller = pet.AddComponent<PetController>();
    controller.petModeling = &modeling;
    auto& follow = pet.AddComponent<PetFollow>();
    follow.targetTransfrom = &owner;
    follow.timeFollow = 4.0f;
    follow.offsetTf = offset;
    pet.SetActive(false);
    model.petAnimators.push_back(&animator);
    model.petControllers.push_back(&controller);
  }
}

// Sets position and heading from the same side and angle, so a character moved along the arc still
// faces the centre. Only the yaw is set; pitch and roll become zero.
void PlaceOnArc(engine::SceneObject& o, arena::Side side, float angle, float height, float radius) {
  o.transform().SetPosition(arena::ArcPoint(side, angle, height, radius));
  o.transform().SetEulerAngles({0.0f, arena::FacingCentre(side, angle), 0.0f});
}

}  // namespace

PlayerController& BuildPlayer(engine::Runtime& rt, engine::SceneObject& parent, engine::Transform& centre,
                              engine::Transform* cameraView) {
  const GameMaterials& m = Materials();
  engine::SceneObject& root = rt.CreateObject("Player", &parent);
  PlaceOnArc(root, arena::Side::Player, 0.0f, arena::kCharacterCentreHeight, arena::kWalkRadius);
  auto& body = root.AddComponent<engine::RigidBody>();
  auto& hitbox = root.AddComponent<engine::CapsuleCollider>(kBodyRadius, kBodyHeight);
  hitbox.SetTag(USER_DATA::TagPlayer);
  hitbox.SetLayer(layers::kCharacters);
  auto& player = root.AddComponent<PlayerController>();
  auto& physical = root.AddComponent<PlayerPhysical>();

  const Figure figure =
      BuildFigure(rt, root, figures::Fighter::Player, &SkinWears()[0].fight, animations::Player(), 1.0f);
  auto& model = figure.model->AddComponent<PlayerModelling>();
  model.modelSkinnedMeshRenderer = figure.body;
  model.modelAnimator = figure.animator;
  model.player = &player;
  model.playerPhysical = &physical;
  AddSkinPieces(rt, figure, model);

  const Aim aim = BuildAim(rt, root, Color::Bytes(255, 255, 255, 200), AimPattern::Solid, &m.landingMarks[0]);
  figure.model->GetComponent<PoseDriver>()->holdPoint = aim.hand;
  HealthBarController& health =
      BuildHealthBar(rt, root, BarHeight(figures::Fighter::Player, 1.0f), 140.0f, Color::Bytes(90, 210, 90), 5);
  AddHitFlash(root, figure, health, cameraView);
  engine::SceneObject& winPoint = Child(rt, root, "WinCameraPoint", {0.0f, 1.6f, 4.5f});
  engine::SceneObject& vfxWin =
      Effect(rt, root, "VfxWin", {Color::Bytes(255, 220, 80), 40, 2.2f, 0.14f, 2.0f}, 1.6f, true, {0.0f, 1.8f, 0.0f});
  engine::SceneObject& healing =
      Effect(rt, root, "HealingEffect", {Color::Bytes(120, 255, 140), 24, 0.9f, 0.12f, 1.2f}, 1.0f, true);
  BuildPets(rt, parent, root.transform(), model);

  player.playerModelling = &model;
  player.playerPhysical = &physical;
  player.target = &centre;
  player.endPointTarget = aim.point;
  player.curveLine = aim.curve;
  player.healthBarController = &health;
  player.winTranfoemCamera = &winPoint.transform();
  player.vfxWin = &vfxWin;
  player.slingAnimator = SlingOf(figure);
  player.particleHealing = &healing;

  physical.player = &player;
  physical.playerModelling = &model;
  physical.playerRigidbody = &body;
  physical.handHold = aim.hand;
  physical.healthBarController = &health;
  return player;
}

PlayerModelling& BuildDisplayFigure(engine::Runtime& rt, engine::SceneObject& parent, const Vec3& position) {
  engine::SceneObject& root = Child(rt, parent, "DisplayFigure", position);
  const Figure figure =
      BuildFigure(rt, root, figures::Fighter::Player, &SkinWears()[0].menu, animations::Player(), 1.0f);
  auto& model = figure.model->AddComponent<PlayerModelling>();
  model.modelSkinnedMeshRenderer = figure.body;
  model.modelAnimator = figure.animator;
  AddSkinPieces(rt, figure, model);
  BuildPets(rt, *figure.model, root.transform(), model);
  return model;
}

engine::SceneObject& BuildEnemy(engine::Runtime& rt, engine::SceneObject& layout, float angleDegrees, EnemyKind kind) {
  const GameMaterials& m = Materials();
  const bool mini = kind == EnemyKind::MiniBoss;
  const float scale = mini ? 1.3f : 1.0f;
  engine::SceneObject& root = rt.CreateObject(mini ? "MiniBoss" : "Enemy", &layout);
  root.transform().SetLocalScale(Vec3::One() * scale);
  PlaceOnArc(root, arena::Side::Enemies, angleDegrees, arena::kCharacterCentreHeight * scale, arena::kWalkRadius);
  auto& body = root.AddComponent<engine::RigidBody>();
  auto& enemy = root.AddComponent<EnemyController>();
  auto& physical = root.AddComponent<EnemyPhysical>();

  // What a fallen enemy hides: its figure, bar and effects, and with them its
  // collider, so bombs fly through where it stood. The hand stays, so a bomb
  // that burst in it still goes home.
  engine::SceneObject& visible = Child(rt, root, "Visible");
  auto& hitbox = visible.AddComponent<engine::CapsuleCollider>(kBodyRadius, kBodyHeight);
  hitbox.SetTag(USER_DATA::TagEnemy);
  hitbox.SetLayer(layers::kCharacters);
  const figures::Fighter fighter = mini ? figures::Fighter::MiniBoss : figures::Fighter::Enemy;
  const float look = mini ? kMiniBossLook : kEnemyLook;
  const Figure figure = BuildFigure(rt, visible, fighter, mini ? &m.miniBoss : &m.enemy,
                                    mini ? animations::MiniBoss() : animations::Enemy(), look);
  auto& model = figure.model->AddComponent<EnemyModelling>();
  model.modelSkinnedMeshRenderer = figure.body;
  model.modelAnimator = figure.animator;
  model.enemyController = &enemy;
  model.enemyPhysical = &physical;

  const Aim aim = BuildAim(rt, root, Color::Bytes(255, 120, 100, 180), AimPattern::Dashed, &m.landingMarks[1]);
  figure.model->GetComponent<PoseDriver>()->holdPoint = aim.hand;
  HealthBarController& health =
      BuildHealthBar(rt, visible, BarHeight(fighter, look), 150.0f, Color::Bytes(230, 80, 70), 5);
  AddHitFlash(root, figure, health, nullptr);
  AddDamageNumber(rt, root, BarHeight(fighter, look) + kDamageAboveBar, health);
  engine::SceneObject& ice =
      Effect(rt, visible, "VfxIce", {Color::Bytes(170, 230, 255), 30, 0.8f, 0.14f, 0.6f}, 1.0f, true);
  engine::SceneObject& slow = Effect(rt, visible, "VfxSlow", {Color::Bytes(170, 100, 230), 20, 0.7f, 0.12f, 0.5f}, 1.0f,
                                     true, {0.0f, -0.8f, 0.0f});

  enemy.enemyModelling = &model;
  enemy.enemyPhysical = &physical;
  enemy.endPointTarget = aim.point;
  enemy.curveLine = aim.curve;
  enemy.enemyObject = &visible;
  enemy.slingAnimator = SlingOf(figure);
  enemy.vfxIce = &ice;
  enemy.vfxSlow = &slow;
  enemy.isBoss = mini;
  enemy.healthBarController = &health;

  physical.enemyController = &enemy;
  physical.enemyModelling = &model;
  physical.enemyRigidbody = &body;
  physical.handHold = aim.hand;
  physical.healthBarController = &health;

  if (mini) {
    // The mini boss charges each bomb it picks up: a second of standing in
    // its aura (its pick-up clip raises "EnemyGetSkill").
    auto& skill = figure.model->AddComponent<SkillCotroller>();
    skill.enemyController = &enemy;
    skill.SkillPlayer.push_back(
        &Effect(rt, *figure.model, "SkillAura", {Color::Bytes(150, 220, 60), 26, 0.9f, 0.12f, 0.8f}, 1.0f, true));
  }
  return root;
}

engine::SceneObject& BuildBoss(engine::Runtime& rt, engine::SceneObject& layout) {
  const GameMaterials& m = Materials();
  constexpr float kScale = 2.0f;
  engine::SceneObject& root = rt.CreateObject("Boss", &layout);
  PlaceOnArc(root, arena::Side::Enemies, 0.0f, arena::kCharacterCentreHeight * kScale, arena::kBossRadius);
  // The boss stands still: its collider needs no body, the bombs bring theirs.
  auto& hitbox = root.AddComponent<engine::CapsuleCollider>(kBodyRadius * kScale, kBodyHeight * kScale);
  hitbox.SetTag(USER_DATA::TagEnemy);
  hitbox.SetLayer(layers::kCharacters);
  auto& boss = root.AddComponent<BossController>();
  auto& physical = root.AddComponent<BossPhysical>();

  const Figure figure = BuildFigure(rt, root, figures::Fighter::Boss, &m.boss, animations::Boss(), kBossLook, kScale);
  auto& model = figure.model->AddComponent<BossModelling>();
  model.modelSkinnedMeshRenderer = figure.body;
  model.modelAnimator = figure.animator;
  HealthBarController& health = BuildHealthBar(rt, root, BarHeight(figures::Fighter::Boss, kBossLook, kScale), 260.0f,
                                               Color::Bytes(230, 80, 70), 15);
  AddHitFlash(root, figure, health, nullptr);
  AddDamageNumber(rt, root, BarHeight(figures::Fighter::Boss, kBossLook, kScale) + kDamageAboveBar / kScale, health);

  // The skill areas lie on the player's side but belong to the boss, so the
  // layout's only direct child is the boss.
  for (int i = 0; i < 7; ++i) {
    const float angle =
        -arena::kSkillAreaSpreadAngle + (2.0f * arena::kSkillAreaSpreadAngle / 6.0f) * static_cast<float>(i);
    engine::SceneObject& area = Child(rt, root, ("SkillArea" + std::to_string(i)).c_str());
    area.transform().SetPosition(arena::ArcPoint(arena::Side::Player, angle, 0.0f));
    area.transform().SetEulerAngles({0.0f, arena::FacingCentre(arena::Side::Player, angle), 0.0f});
    const float size = 2.0f * arena::kSkillAreaRadius * 0.8f;
    engine::SceneObject& ground = Child(rt, area, "Ground", {0.0f, 0.02f, 0.0f});
    Mesh(ground, MeshKind::Cylinder, &m.skillGround, {size, 0.02f, size});
    engine::SceneObject& strike = Child(rt, area, "Strike");
    Mesh(strike, MeshKind::Cylinder, &m.skillEffect, {size * 0.9f, 0.5f, size * 0.9f}, {0.0f, 0.25f, 0.0f});
    auto& flames = strike.AddComponent<engine::ParticleEffect>(0.8f, true);
    flames.SetLook({Color::Bytes(255, 140, 50), 30, size * 0.5f, 0.16f, 1.5f});
    // Low and flat: it hurts whoever stands in it, not a bomb carried above it.
    auto& trigger = strike.AddComponent<engine::BoxCollider>(Vec3{size, 0.6f, size});
    trigger.SetCenter({0.0f, 0.3f, 0.0f});
    trigger.SetTrigger(true);
    trigger.SetTag(USER_DATA::Skill);
    trigger.SetLayer(layers::kAreas);
    strike.SetActive(false);
    auto& effect = area.AddComponent<SkillEffect>();
    effect.objEffect = &strike;
    effect.vfxGround = &ground;
    area.SetActive(false);
    boss.skills.push_back(&area);
    boss.colliderSkills.push_back(&strike);
  }

  boss.bossPhysical = &physical;
  boss.bossModelling = &model;
  physical.healthBarController = &health;
  physical.bossController = &boss;
  return root;
}

}  // namespace content
