// What a player sees of the fight on a 540 x 960 screen, measured on the
// real game scene: every fighter of every layout drawn large enough to see a
// hit land on, with a health bar thick enough to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/actors/boss_controller.h"
#include "game/actors/boss_physical.h"
#include "game/actors/enemy_controller.h"
#include "game/actors/health_bar_controller.h"
#include "platform/render/camera_view.h"
#include "platform/render/mesh_library.h"
#include "support/fight_scene.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Bounds {
  float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
  float width() const { return right - left; }
  float height() const { return bottom - top; }
};

// The screen bounds of every shape drawn under `root`, through its vertices.
Bounds Projected(const engine::SceneObject& root, const platform::CameraView& view) {
  static const platform::MeshLibrary library;
  Bounds b;
  std::vector<const engine::SceneObject*> open = {&root};
  while (!open.empty()) {
    const engine::SceneObject* o = open.back();
    open.pop_back();
    if (!o->activeInHierarchy()) continue;
    for (const engine::Transform* child : o->transform().children()) open.push_back(&child->sceneObject());
    const auto* mesh = o->GetComponent<engine::MeshRenderer>();
    if (!mesh || !mesh->enabled()) continue;
    const engine::Mat4 toWorld =
        o->transform().WorldMatrix() * engine::Mat4::TRS(mesh->offset(), engine::Quat::Identity(), Vec3::One());
    for (const auto& vertex : library.Get(mesh->kind()).vertices) {
      const Vec2 p = view.Project(
          view.ToView(toWorld.MultiplyPoint(platform::MeshLibrary::Place(vertex, mesh->kind(), mesh->size()))));
      b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    }
  }
  return b;
}

// A bar's screen size: its canvas rectangle at the depth of its pivot, as
// the renderer draws world-space canvases.
Vec2 BarSize(const HealthBarController& bar, const platform::CameraView& view) {
  const engine::Canvas& canvas = *bar.sceneObject().GetComponentInParent<engine::Canvas>();
  const Vec3 pivot = view.ToView(canvas.transform().position());
  const Vec3 scale = canvas.transform().lossyScale();
  const Vec2 size = engine::RectTransform::Of(canvas.sceneObject()).sizeDelta();
  return Vec2{size.x * scale.x, size.y * scale.y} * view.PixelsPerUnit(pivot.z);
}

struct Phone : game_testing::FightScene {
  static engine::RuntimeOptions Screen() {
    engine::RuntimeOptions o;
    o.device.screenWidth = kWidth;
    o.device.screenHeight = kHeight;
    return o;
  }
  Phone() : FightScene(Screen()) {}
};

using game_testing::FightScene;

TEST_F(Phone, EveryFighterOfEveryLayoutIsLargeEnoughToSeeAHitLand) {
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    LoadLevel(level);
    const platform::CameraView view(*manager->cameraInGame, kWidth, kHeight);
    struct Fighter {
      const engine::SceneObject* root;
      const HealthBarController* bar;
    };
    std::vector<Fighter> fighters;
    for (const EnemyController* e : Enemies()) fighters.push_back({&e->sceneObject(), e->healthBarController.get()});
    for (const BossController* boss : rt.FindAll<BossController>()) {
      if (!boss->sceneObject().destroyRequested())
        fighters.push_back({&boss->sceneObject(), boss->bossPhysical->healthBarController.get()});
    }
    ASSERT_FALSE(fighters.empty());
    for (const Fighter& f : fighters) {
      const Bounds b = Projected(*f.root, view);
      EXPECT_GE(b.width(), 40.0f) << f.root->name();
      // Whole on screen, below the top bar's row.
      EXPECT_GE(b.left, 0.0f) << f.root->name();
      EXPECT_LE(b.right, static_cast<float>(kWidth)) << f.root->name();
      EXPECT_GE(b.top, 90.0f) << f.root->name();
      ASSERT_NE(f.bar, nullptr);
      const Vec2 bar = BarSize(*f.bar, view);
      EXPECT_GE(bar.x, 40.0f) << f.root->name();
      EXPECT_GE(bar.y, 8.0f) << f.root->name();
    }
  }
}

// The fence, rocks and tufts dress the moor around the fight and never enter
// it: nothing of them collides, and nothing stands where the walkers walk or
// the bombs fly (the band between the two walking arcs, out to the borders).
TEST_F(FightScene, TheDressingStaysOutOfTheFight) {
  LoadLevel(0);
  const engine::SceneObject* dressing = rt.FindObject("Dressing");
  ASSERT_NE(dressing, nullptr);
  int pieces = 0;
  std::vector<const engine::SceneObject*> open = {dressing};
  while (!open.empty()) {
    const engine::SceneObject* o = open.back();
    open.pop_back();
    for (const engine::Transform* child : o->transform().children()) open.push_back(&child->sceneObject());
    EXPECT_EQ(o->GetComponent<engine::Collider>(), nullptr) << o->name();
    if (!o->GetComponent<engine::MeshRenderer>()) continue;
    ++pieces;
    const Vec3 p = o->transform().position();
    const bool inTheField = std::fabs(p.x) < 4.6f && std::hypot(p.x, p.z) < 7.4f;
    EXPECT_FALSE(inTheField) << o->name() << " at " << p.x << ", " << p.z;
  }
  EXPECT_GT(pieces, 20);
}

}  // namespace
