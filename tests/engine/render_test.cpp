/*
 * Drives render components through a real Runtime and checks what they and the RenderWorld report.
 * Each test builds scene objects, adds components, then switches them on and off, changes settings
 * or ticks frames before reading the state back. The checks cover which components the world
 * lists, particle timing, the choice of main camera and the handling of bad settings, not drawn
 * pixels.
 */
#include "engine/render/render_world.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

constexpr double kFrame = 0.02;

// world is bound from rt, so rt must stay declared first: members are initialised in declaration
// order.
struct Render : ::testing::Test {
  Runtime rt;
  RenderWorld& world = RenderWorld::Of(rt);

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
};

// A first look: components switched on are what the renderer sees, in order.
TEST_F(Render, WorldListsWhatIsSwitchedOn) {
  const Material stone{.name = "stone", .color = Color::Bytes(120, 120, 130)};
  SceneObject& floor = rt.CreateObject("Floor");
  auto& floorMesh = floor.AddComponent<MeshRenderer>(MeshKind::Plane, &stone);
  SceneObject& rock = rt.CreateObject("Rock");
  auto& rockMesh = rock.AddComponent<MeshRenderer>(MeshKind::Sphere, &stone);
  EXPECT_EQ(std::vector(world.meshRenderers().begin(), world.meshRenderers().end()),
            (std::vector<MeshRenderer*>{&floorMesh, &rockMesh}));

  floor.SetActive(false);
  rockMesh.SetEnabled(false);
  EXPECT_TRUE(world.meshRenderers().empty());
  floor.SetActive(true);
  rockMesh.SetEnabled(true);
  // Destruction waits for the end of a frame, hence the tick before the list is read again.
  rt.Destroy(floor);
  Frames(1);
  ASSERT_EQ(world.meshRenderers().size(), 1u);
  EXPECT_EQ(world.meshRenderers()[0]->material()->name, "stone");
}

TEST_F(Render, ParticleRunEndsAfterItsDurationUnlessLooping) {
  SceneObject& burst = rt.CreateObject("Burst");
  auto& once = burst.AddComponent<ParticleEffect>(0.5f);
  SceneObject& smoke = rt.CreateObject("Smoke");
  auto& loop = smoke.AddComponent<ParticleEffect>(0.5f, true);
  EXPECT_TRUE(once.isPlaying());  // plays as soon as it is switched on

  // 24 frames of 0.02 s make 0.48 s, just short of the 0.5 s duration; the 25th reaches it and
  // ends the run.
  Frames(24);
  EXPECT_TRUE(once.isPlaying());
  EXPECT_NEAR(once.elapsed(), 0.48f, 1e-5f);
  Frames(1);
  EXPECT_FALSE(once.isPlaying());
  Frames(50);
  EXPECT_TRUE(loop.isPlaying());
  // The elapsed time of a looping run does not wrap: 25 + 50 frames of 0.02 s give 1.5 s, three
  // full durations.
  EXPECT_NEAR(loop.elapsed(), 1.5f, 1e-4f);

  // Game time: a paused game holds the run where it is.
  once.Play();
  rt.clock().SetTimeScale(0.0f);
  Frames(100);
  EXPECT_TRUE(once.isPlaying());
  EXPECT_FLOAT_EQ(once.elapsed(), 0.0f);

  loop.Stop();
  EXPECT_FALSE(loop.isPlaying());
}

TEST_F(Render, ParticleEffectStartsOverEachTimeItIsSwitchedOn) {
  SceneObject& fx = rt.CreateObject("Fx");
  auto& effect = fx.AddComponent<ParticleEffect>(1.0f);
  Frames(30);
  fx.SetActive(false);
  EXPECT_FALSE(effect.isPlaying());
  Frames(100);  // no time passes while it is off

  fx.SetActive(true);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_FLOAT_EQ(effect.elapsed(), 0.0f);
  Frames(49);
  EXPECT_TRUE(effect.isPlaying());  // a whole new run, not the rest of the old one
  Frames(1);
  EXPECT_FALSE(effect.isPlaying());

  // One that does not play on enable waits for Play.
  SceneObject& manual = rt.CreateObject("Manual");
  // The object is switched off before the component is added, because an effect added to an active
  // object plays at once, before SetPlayOnEnable(false) could take effect.
  manual.SetActive(false);
  auto& held = manual.AddComponent<ParticleEffect>(1.0f);
  held.SetPlayOnEnable(false);
  manual.SetActive(true);
  EXPECT_FALSE(held.isPlaying());
}

TEST_F(Render, MainCameraIsTheActiveOneWithTheHighestPriority) {
  EXPECT_EQ(world.mainCamera(), nullptr);
  auto& first = rt.CreateObject("First").AddComponent<Camera>();
  auto& second = rt.CreateObject("Second").AddComponent<Camera>();
  EXPECT_EQ(world.mainCamera(), &first);  // a tie: the one switched on first

  // Priority outranks the order of switching on, but a camera counts only while its object and its
  // own flag are both on.
  second.SetPriority(1);
  EXPECT_EQ(world.mainCamera(), &second);
  second.sceneObject().SetActive(false);
  EXPECT_EQ(world.mainCamera(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(world.mainCamera(), nullptr);
}

TEST_F(Render, InvalidSettingsAreLoggedAndIgnored) {
  CaptureSink log;
  SceneObject& o = rt.CreateObject("Cam");
  auto& cam = o.AddComponent<Camera>();
  cam.SetFieldOfView(71.67f);
  cam.SetFieldOfView(0.0f);
  cam.SetFieldOfView(180.0f);
  EXPECT_FLOAT_EQ(cam.fieldOfView(), 71.67f);
  cam.SetClipPlanes(5.0f, 1.0f);
  EXPECT_FLOAT_EQ(cam.nearClip(), 0.3f);

  auto& line = o.AddComponent<LineRenderer>();
  const Vec3 points[] = {{0, 0, 0}, {1, 2, 3}};
  line.SetPositions(points);
  EXPECT_EQ(line.GetPosition(1), (Vec3{1, 2, 3}));
  EXPECT_EQ(line.GetPosition(2), Vec3{});
  line.SetPositions({});
  EXPECT_EQ(line.positionCount(), 0u);
  // The four warnings come from field of view 0 and 180, the near plane 5 beyond the far plane 1,
  // and reading position 2 of a two-point line. The valid angle and the empty position list add
  // none.
  EXPECT_EQ(log.Count(LogLevel::Warning, "'Cam'"), 4);
}

}  // namespace
}  // namespace engine
