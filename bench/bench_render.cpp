// Frames drawn off screen through the software renderer, each on both of the
// renderer's paths: "direct" writes into the surface's pixels, "geometry"
// hands every shape to SDL (what an accelerated renderer gets).
//
// - The game scene itself: a three-enemy level in play (the player walking
//   and throwing, enemies wandering and throwing) at 720 x 1280, 1080 x 1920
//   and 1440 x 2560; the game's frame runs outside the timing.
// - The item shop open over the home screen, its cells showing pictures of
//   the skins' figures (drawn off screen when the shop first shows them,
//   before the timing, and never again), at 1080 x 1920.
// - A fight built here to be heavy: sixty meshes (floor, backdrop, borders
//   and posts, twelve bomb slots, four characters of seven parts, two pets,
//   two slingshots), the thousand-point aiming curve, a burst, four
//   world-space health bars and the HUD (top bar, skill buttons with
//   counters, joystick, captions), at 1080 x 1920.
//
// Each frame is timed on its own; the counters give the median, the 99th
// percentile and their ratio over the measured frames, and the heap
// allocations per frame counted where the C library makes them (SDL's
// included).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/home_panel.h"
#include "game/session/on_game_manager.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "support/allocation_counter.h"
#include "support/game_level.h"
#include "support/percentile.h"

namespace {

using engine::Color;
using engine::MeshKind;
using engine::Vec2;
using engine::Vec3;

struct Fight {
  engine::Material floor{"floor", Color::Bytes(120, 150, 90)};
  engine::Material backdrop{"backdrop", Color::Bytes(250, 196, 150)};
  engine::Material border{"border", Color::Bytes(95, 85, 75)};
  engine::Material bomb{"bomb", Color::Bytes(45, 45, 50)};
  engine::Material fire{"fire bomb", Color::Bytes(255, 110, 30), true};
  engine::Material player{"player", Color::Bytes(86, 156, 214)};
  engine::Material enemy{"enemy", Color::Bytes(120, 100, 90)};
  engine::Material sling{"slingshot", Color::Bytes(140, 95, 55)};
  engine::Material pet{"pet", Color::Bytes(200, 160, 110)};
  int meshes = 0;

  void Mesh(engine::Runtime& rt, MeshKind kind, const engine::Material& m, Vec3 at, Vec3 size,
            engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = rt.CreateObject(m.name, parent);
    o.transform().SetLocalPosition(at);
    o.AddComponent<engine::MeshRenderer>(kind, &m).SetSize(size);
    ++meshes;
  }

  // Builds seven meshes under one root, so position and yaw are set once and the parts and health
  // bar follow. The parts are laid out around a root at floor level: a leg centred at 0.25 with
  // height 0.5 stands on y = 0.
  void Character(engine::Runtime& rt, const engine::Material& m, Vec3 at, float yaw) {
    engine::SceneObject& root = rt.CreateObject("character");
    root.transform().SetPosition(at);
    root.transform().SetEulerAngles({0, yaw, 0});
    Mesh(rt, MeshKind::Capsule, m, {0, 1.0f, 0}, {0.8f, 1.3f, 0.6f}, &root);
    Mesh(rt, MeshKind::Sphere, m, {0, 2.0f, 0}, {0.7f, 0.7f, 0.7f}, &root);
    Mesh(rt, MeshKind::Cylinder, m, {-0.55f, 1.1f, 0}, {0.2f, 0.8f, 0.2f}, &root);
    Mesh(rt, MeshKind::Cylinder, m, {0.55f, 1.1f, 0}, {0.2f, 0.8f, 0.2f}, &root);
    Mesh(rt, MeshKind::Cylinder, m, {-0.2f, 0.25f, 0}, {0.25f, 0.5f, 0.25f}, &root);
    Mesh(rt, MeshKind::Cylinder, m, {0.2f, 0.25f, 0}, {0.25f, 0.5f, 0.25f}, &root);
    Mesh(rt, MeshKind::Cone, m, {0, 2.55f, 0}, {0.5f, 0.45f, 0.5f}, &root);  // a hat

    // Its health bar, on a world-space canvas above the head.
    engine::SceneObject& bar = rt.CreateObject("HealthBar", &root);
    bar.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
    bar.transform().SetLocalPosition({0, 2.7f, 0});
    // Scales canvas units down to world units: the 140 by 22 bar becomes 1.4 by 0.22, a little
    // wider than the body.
    bar.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    engine::RectTransform::Of(bar).SetSizeDelta({140, 22});
    for (int layer = 0; layer < 2; ++layer) {
      engine::SceneObject& o = rt.CreateObject(layer == 0 ? "Back" : "Fill", &bar);
      auto& rect = engine::RectTransform::Of(o);
      // Anchors at opposite corners with a zero size delta make both layers stretch to exactly the
      // size of the bar, so resizing the bar needs no change here.
      rect.SetAnchors({0, 0}, {1, 1});
      rect.SetSizeDelta({0, 0});
      auto& image = o.AddComponent<engine::Image>();
      image.SetColor(layer == 0 ? Color::Bytes(40, 40, 40) : Color::Bytes(80, 220, 90));
      if (layer == 1) {
        image.SetType(engine::ImageType::Filled);
        // A partial fill leaves some of the back layer showing, so both layers contribute visible
        // pixels.
        image.SetFillAmount(0.6f);
      }
    }
  }
};

// Both anchors are the same point, so the size delta is the element's actual size and does not
// depend on the parent. The anchor is a fraction of the parent, with {0, 0} at the bottom left,
// and the position is an offset from it: {1, 1} with {-90, -70} means 90 left of and 70 below the
// top right corner.
engine::SceneObject& Element(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, Vec2 anchor,
                             Vec2 at, Vec2 size) {
  engine::SceneObject& o = rt.CreateObject(name, &parent);
  auto& rect = engine::RectTransform::Of(o);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
  return o;
}

// Adds a white text through Element, so anchor, position and size follow the same rules as there.
engine::Text& Caption(engine::Runtime& rt, engine::SceneObject& parent, const std::string& text, Vec2 anchor, Vec2 at,
                      Vec2 size, int fontSize) {
  auto& t = Element(rt, parent, "Text", anchor, at, size).AddComponent<engine::Text>();
  t.SetText(text);
  t.SetFontSize(fontSize);
  t.SetColor(Color::White());
  return t;
}

void BuildHud(engine::Runtime& rt) {
  engine::SceneObject& hud = rt.CreateObject("Hud");
  hud.AddComponent<engine::Canvas>();
  // Top bar: currency, pause and settings.
  Element(rt, hud, "TopBar", {0.5f, 1}, {0, -70}, {1080, 140})
      .AddComponent<engine::Image>()
      .SetColor(Color(0, 0, 0, 0.35f));
  Element(rt, hud, "Coin", {0, 1}, {90, -70}, {90, 90}).AddComponent<engine::Image>().SetSprite("coin");
  Caption(rt, hud, "1250", {0, 1}, {240, -70}, {200, 80}, 56);
  for (const char* name : {"PauseButton", "SettingButton"}) {
    const float x = std::string(name) == "PauseButton" ? -90.0f : -220.0f;
    engine::SceneObject& b = Element(rt, hud, name, {1, 1}, {x, -70}, {100, 100});
    b.AddComponent<engine::Image>().SetSprite(std::string(name) == "PauseButton" ? "pause" : "setting");
    b.AddComponent<engine::Button>();
  }
  Caption(rt, hud, "Level 7", {0.5f, 1}, {0, -220}, {600, 100}, 72);
  Caption(rt, hud, "BOSS FIGHT", {0.5f, 1}, {0, -330}, {800, 100}, 64);
  // Skill buttons with counters and video badges.
  const char* icons[] = {"heal", "ice", "fire"};
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& b = Element(rt, hud, "Skill", {1, 0}, {-110, 520.0f + 190.0f * i}, {160, 160});
    b.AddComponent<engine::Image>().SetSprite("button");
    b.GetComponent<engine::Image>()->SetColor(Color::Bytes(60, 70, 100));
    b.AddComponent<engine::Button>();
    Element(rt, b, "Icon", {0.5f, 0.5f}, {0, 0}, {110, 110}).AddComponent<engine::Image>().SetSprite(icons[i]);
    Caption(rt, b, std::to_string(i + 1), {1, 1}, {-20, -20}, {60, 60}, 40);
    Element(rt, b, "Ads", {0, 1}, {20, -20}, {60, 45}).AddComponent<engine::Image>().SetSprite("video");
  }
  // The joystick.
  engine::SceneObject& stick = Element(rt, hud, "Joystick", {0, 0}, {250, 330}, {360, 360});
  stick.AddComponent<engine::Image>().SetSprite("joystick");
  stick.AddComponent<engine::Joystick>();
  Element(rt, stick, "Handle", {0.5f, 0.5f}, {0, 0}, {140, 140}).AddComponent<engine::Image>().SetSprite("knob");
}

// Adds the camera, sixty meshes, the curve and the burst. The meshes are 1 floor, 1 backdrop, 4
// borders, 12 bombs, 28 character parts, 4 posts, 4 pet parts and 6 slingshot parts; adding or
// removing one changes the load and makes results incomparable with earlier ones.
void BuildFight(engine::Runtime& rt, Fight& fight) {
  engine::SceneObject& eye = rt.CreateObject("Camera");
  eye.transform().SetPosition({0.0f, 7.5f, -14.0f});
  // Tilted 22 degrees down from a height of 7.5, the centre of the view meets the floor about 18.6
  // ahead, near z = 4.6, just in front of the enemies.
  eye.transform().SetEulerAngles({22.0f, 0.0f, 0.0f});
  eye.AddComponent<engine::Camera>().SetClearColor(Color::Bytes(150, 200, 240));

  fight.Mesh(rt, MeshKind::Plane, fight.floor, {0, 0, 0}, {24, 1, 24});
  fight.Mesh(rt, MeshKind::Box, fight.backdrop, {0, 4, 13}, {30, 10, 1});
  for (float side : {-1.0f, 1.0f}) {
    fight.Mesh(rt, MeshKind::Box, fight.border, {side * 6.5f, 0.5f, -4.5f}, {0.6f, 1, 3});
    fight.Mesh(rt, MeshKind::Box, fight.border, {side * 6.5f, 0.5f, 4.5f}, {0.6f, 1, 3});
  }
  for (int i = 0; i < 12; ++i) {
    const float side = i < 6 ? -1.0f : 1.0f;
    // Six slots per side fan out from -40 to 40 degrees in steps of 16 on a circle of radius 6.
    // Slot 0 lands at about x = -3.86, z = -4.60, and slot 6 mirrors it at z = 4.60.
    const float angle = (-40.0f + 16.0f * (i % 6)) * 3.14159265f / 180.0f;
    // Slots 3, 7 and 11 use the fire material, the other nine the plain one.
    fight.Mesh(rt, MeshKind::Sphere, i % 4 == 3 ? fight.fire : fight.bomb,
               {6.0f * std::sin(angle), 0.4f, side * 6.0f * std::cos(angle)}, {0.6f, 0.6f, 0.6f});
  }
  fight.Character(rt, fight.player, {0, 0, -6}, 0);
  // The enemies stand at positive z and are turned by 180 degrees to face the player, who looks
  // along z from the other end.
  fight.Character(rt, fight.enemy, {-2.5f, 0, 5.5f}, 180);
  fight.Character(rt, fight.enemy, {0, 0, 6}, 180);
  fight.Character(rt, fight.enemy, {2.5f, 0, 5.5f}, 180);
  for (float side : {-1.0f, 1.0f}) {  // border posts
    fight.Mesh(rt, MeshKind::Cylinder, fight.border, {side * 6.5f, 0.8f, -6.2f}, {0.5f, 1.6f, 0.5f});
    fight.Mesh(rt, MeshKind::Cylinder, fight.border, {side * 6.5f, 0.8f, 6.2f}, {0.5f, 1.6f, 0.5f});
  }
  for (float x : {-1.4f, 1.4f}) {  // the player's pet, and a second one
    fight.Mesh(rt, MeshKind::Sphere, fight.pet, {x, 0.5f, -7.0f}, {0.6f, 0.5f, 0.7f});
    fight.Mesh(rt, MeshKind::Sphere, fight.pet, {x, 0.95f, -7.2f}, {0.4f, 0.4f, 0.4f});
  }
  for (float z : {-6.0f, 6.0f}) {
    fight.Mesh(rt, MeshKind::Cylinder, fight.sling, {0.9f, 1.0f, z}, {0.12f, 1.6f, 0.12f});
    fight.Mesh(rt, MeshKind::Cylinder, fight.sling, {1.2f, 1.0f, z}, {0.12f, 1.6f, 0.12f});
    // The bar is centred between the uprights at x = 0.9 and 1.2, level with their tops at y =
    // 1.8.
    fight.Mesh(rt, MeshKind::Box, fight.sling, {1.05f, 1.8f, z}, {0.5f, 0.12f, 0.12f});
  }

  // The aiming curve: a thousand samples of an arc across the arena.
  std::vector<Vec3> curve;
  // Counts to 1000 inclusive, so there are 1001 points and t reaches exactly 1. The arc runs from
  // (0, 1.5, -5.5) through its peak (0.75, 4, 0) to (1.5, 1.5, 5.5).
  for (int k = 0; k <= 1000; ++k) {
    const float t = static_cast<float>(k) / 1000.0f;
    curve.push_back({1.5f * t, 1.5f + 10.0f * t * (1.0f - t), -5.5f + 11.0f * t});
  }
  auto& line = rt.CreateObject("Curve").AddComponent<engine::LineRenderer>();
  line.SetPositions(curve);
  line.SetWidth(0.12f);
  line.SetColor(Color::Bytes(255, 255, 255, 200));

  engine::SceneObject& burst = rt.CreateObject("Explosion");
  burst.transform().SetPosition({0, 1, 2});
  auto& effect = burst.AddComponent<engine::ParticleEffect>(1.0f, true);
  effect.SetLook({Color::Bytes(255, 150, 40), 24, 1.5f, 0.35f, 4.0f});
}

enum class Path { Direct, Geometry };

// Times `frames` renderer frames, `advance` running the game between them
// outside the timing.
template <class Advance>
void Measure(benchmark::State& state, platform::OffscreenTarget& target, platform::Renderer& renderer,
             engine::Runtime& rt, Advance&& advance) {
  const platform::Letterbox area = platform::Letterbox::Whole(target.width(), target.height());
  // Warm up: fonts opened, strings rendered, buffers grown.
  for (int i = 0; i < 300; ++i) {
    advance();
    renderer.Draw(rt, area);
    SDL_RenderFlush(target.renderer());
  }
  std::vector<double> frames;
  frames.reserve(static_cast<std::size_t>(state.max_iterations));
  std::size_t allocations = 0;
  for (auto _ : state) {
    advance();
    const std::size_t before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    renderer.Draw(rt, area);
    SDL_RenderFlush(target.renderer());  // SDL carries out its queue here
    const auto end = std::chrono::steady_clock::now();
    allocations += bench::AllocationCount() - before;
    frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  const double median = bench::Percentile(frames, 0.5);
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = bench::Percentile(frames, 0.99);
  state.counters["p99_per_median"] = bench::Percentile(frames, 0.99) / median;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames.size());
  state.counters["triangles"] = renderer.lastStats().sceneTriangles;
}

std::unique_ptr<platform::Renderer> MakeRenderer(const platform::OffscreenTarget& target, Path path) {
  return path == Path::Direct ? std::make_unique<platform::Renderer>(target)
                              : std::make_unique<platform::Renderer>(target.renderer());
}

void BM_RenderGameScene(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const Path path = state.range(2) == 0 ? Path::Direct : Path::Geometry;
  std::string error;
  auto target = platform::OffscreenTarget::Create(width, height, &error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  GameLevel game(4, width, height);
  for (int i = 0; i < 240; ++i) game.Frame();  // into the fight: bombs picked up and flying
  auto renderer = MakeRenderer(*target, path);
  Measure(state, *target, *renderer, game.rt, [&] { game.Frame(); });
}

void BM_RenderShop(benchmark::State& state) {
  std::string error;
  auto target = platform::OffscreenTarget::Create(1080, 1920, &error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Runtime rt;
  rt.device().safeArea = {0, 0, 1080.0f, 1920.0f};
  AddGameManagers(rt);
  if (!rt.scenes().Load("Home")) {
    state.SkipWithError("the home scene is not registered");
    return;
  }
  for (int i = 0; i < 30; ++i) rt.Tick(1.0 / 60.0);
  HomePanel::Instance().OnSkinButtonClicked();
  auto renderer = MakeRenderer(*target, Path::Direct);
  Measure(state, *target, *renderer, rt, [&] { rt.Tick(1.0 / 60.0); });
  state.counters["pictures_made"] = renderer->modelIcons().made();
}

void BM_RenderHeavyFight(benchmark::State& state) {
  const Path path = state.range(0) == 0 ? Path::Direct : Path::Geometry;
  std::string error;
  auto target = platform::OffscreenTarget::Create(1080, 1920, &error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Runtime rt;
  Fight fight;
  BuildFight(rt, fight);
  BuildHud(rt);
  auto renderer = MakeRenderer(*target, path);
  Measure(state, *target, *renderer, rt, [&] { rt.Tick(1.0 / 60.0); });
  state.counters["meshes"] = fight.meshes;
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int path : {0, 1}) {
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1080, 1920}, std::pair{1440, 2560}})
      b->Args({w, h, path});
  }
  b->ArgNames({"w", "h", "geometry"});
}

BENCHMARK(BM_RenderGameScene)->Apply(Sizes)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderShop)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderHeavyFight)
    ->ArgName("geometry")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
