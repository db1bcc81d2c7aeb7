// The figures as a player sees them, measured on pictures the renderer makes:
// a shop cell's icon is the figure wearing that skin, each pet and each of
// the enemies' kinds has a shape of its own, and the hand holds the bomb.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/animations.h"
#include "content/characters.h"
#include "content/figure_models.h"
#include "content/item_looks.h"
#include "engine/render/camera.h"
#include "engine/render/model_sprites.h"
#include "game/actors/player_modelling.h"
#include "platform/render/camera_view.h"
#include "platform/render/letterbox.h"
#include "platform/render/model_icons.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "support/fight_scene.h"

namespace {

using engine::Vec3;
using game_testing::FightScene;

// How much of a picture falls in each of 6 x 6 x 6 colour cells.
using Histogram = std::array<float, 216>;

void Tally(Histogram& h, Uint8 r, Uint8 g, Uint8 b) { h[(r * 6 / 256) * 36 + (g * 6 / 256) * 6 + b * 6 / 256] += 1.0f; }

Histogram Normalised(Histogram h) {
  float total = 0.0f;
  for (const float v : h) total += v;
  for (float& v : h) v /= total > 0.0f ? total : 1.0f;
  return h;
}

float Distance(const Histogram& a, const Histogram& b) {
  float d = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) d += std::fabs(a[i] - b[i]);
  return d;
}

// A picture's opaque pixels (an icon's), as a histogram and as a mask.
struct Picture {
  Histogram colours{};
  std::vector<bool> mask;
};

Picture Read(const SDL_Surface& s) {
  Picture p;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      const Uint32 v = row[x];
      const bool solid = (v >> 24) > 200;
      p.mask.push_back(solid);
      if (solid) Tally(p.colours, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
  }
  p.colours = Normalised(p.colours);
  return p;
}

// Shared over union of two equal-sized masks.
float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either ? static_cast<float>(both) / static_cast<float>(either) : 1.0f;
}

class FigureLooks : public FightScene {
 protected:
  FigureLooks() {
    std::string error;
    target = platform::OffscreenTarget::Create(400, 600, &error);
    if (!target) throw std::runtime_error(error);
    icons = std::make_unique<platform::ModelIcons>(target->renderer());
  }
  Picture Icon(const engine::ModelSprite& sprite, const std::string& name, int side = 200) {
    const platform::IconCache::Icon icon = icons->Get(sprite, name, 0, side, side);
    EXPECT_NE(icon.pixels, nullptr) << name;
    return icon.pixels ? Read(*icon.pixels) : Picture{};
  }
  const engine::ModelSprite& Sprite(const std::string& name) {
    const engine::ModelSprite* sprite = engine::ModelSprites::Of(rt).Find(name);
    EXPECT_NE(sprite, nullptr) << name;
    return *sprite;
  }
  engine::ModelSprite OfParts(const content::figure::Parts& parts) {
    engine::ModelSprite sprite;
    content::figure::AppendShapes(parts, engine::Mat4::Identity(), sprite.shapes);
    return sprite;
  }

  std::unique_ptr<platform::OffscreenTarget> target;
  std::unique_ptr<platform::ModelIcons> icons;
};

// Each skin's shop icon against the home figure wearing that skin, by the
// colours of their pictures (the figure from its hips up, before a green
// ground, seen as the icon sees it): every icon is nearer its own skin's
// figure than any other skin's.
TEST_F(FigureLooks, EachSkinsIconShowsWhatTheFigureWearingItLooksLike) {
  engine::SceneObject& stage = rt.CreateObject("Stage");
  PlayerModelling& figure = content::BuildDisplayFigure(rt, stage, {});
  figure.transform().parent()->SetEulerAngles({0.0f, -24.0f, 0.0f});
  engine::SceneObject& eye = rt.CreateObject("Eye");
  eye.transform().SetPosition({0.0f, 0.9f, 9.0f});
  eye.transform().SetEulerAngles({8.0f, 180.0f, 0.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetFieldOfView(24.0f);
  camera.SetClearColor(engine::Color::Bytes(0, 255, 0));
  platform::Renderer renderer(*target);
  const platform::CameraView view(camera, target->width(), target->height());
  const int hips = static_cast<int>(view.Project(view.ToView({0.0f, -0.3f, 0.0f})).y);

  const std::size_t skins = content::SkinWears().size();
  std::vector<Histogram> worn, iconic;
  for (std::size_t id = 0; id < skins; ++id) {
    figure.SetupSkin(static_cast<int>(id));
    rt.Tick(0.001);
    renderer.Draw(rt, platform::Letterbox::Whole(target->width(), target->height()));
    Histogram h{};
    for (int y = 0; y < hips; ++y) {
      for (int x = 0; x < target->width(); ++x) {
        const engine::Color c = target->Pixel(x, y);
        const int r = static_cast<int>(c.r * 255), g = static_cast<int>(c.g * 255), b = static_cast<int>(c.b * 255);
        if (g > r + 100 && g > b + 100) continue;  // the green ground
        Tally(h, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b));
      }
    }
    worn.push_back(Normalised(h));
    const std::string name = "skin_" + std::to_string(id);
    iconic.push_back(Icon(Sprite(name), name).colours);
  }
  for (std::size_t i = 0; i < skins; ++i) {
    for (std::size_t j = 0; j < skins; ++j) {
      if (i == j) continue;
      EXPECT_LT(Distance(iconic[i], worn[i]), Distance(iconic[i], worn[j]))
          << "skin " << i << "'s icon against skin " << j;
    }
  }
}

// A recoloured figure would fill the same outline: the pets, and the mini
// boss and the boss against the enemy, each drawn to fill its picture, share
// well under nine tenths of their outlines.
TEST_F(FigureLooks, EachPetAndEachEnemyKindHasAnOutlineOfItsOwn) {
  std::vector<Picture> pets;
  for (std::size_t id = 0; id < content::PetWears().size(); ++id) {
    const std::string name = "pet_" + std::to_string(id);
    pets.push_back(Icon(Sprite(name), name, 120));
  }
  for (std::size_t i = 0; i < pets.size(); ++i) {
    for (std::size_t j = i + 1; j < pets.size(); ++j)
      EXPECT_LT(Overlap(pets[i].mask, pets[j].mask), 0.9f) << i << " " << j;
  }
  using content::figures::Fighter;
  const engine::Material tunic{"tunic", engine::Color::Bytes(120, 100, 90)};
  auto outline = [&](Fighter kind, const char* name) {
    return Icon(OfParts(content::figures::FighterParts(kind, &tunic)), name, 120).mask;
  };
  const std::vector<bool> enemy = outline(Fighter::Enemy, "enemy");
  EXPECT_LT(Overlap(enemy, outline(Fighter::MiniBoss, "mini boss")), 0.9f);
  EXPECT_LT(Overlap(enemy, outline(Fighter::Boss, "boss")), 0.9f);
}

// The states the fight shows swing an arm or a leg by a good part of a turn
// somewhere in their clips, and every joint a clip turns is a part of every
// figure that plays it (the pose driver passes over names it cannot find).
TEST(FigureClips, TheFightsStatesMoveTheLimbsOfEveryFigureThatPlaysThem) {
  using content::figures::Fighter;
  const engine::Material tunic{"tunic", engine::Color::White()};
  struct Case {
    std::shared_ptr<const engine::AnimatorDefinition> clips;
    std::vector<Fighter> figures;
    std::vector<const char*> states;
  };
  const Case cases[] = {
      {content::animations::Player(), {Fighter::Player}, {"Run", "ThrowObject", "Hit", "Death", "Windance", "Victory"}},
      {content::animations::Enemy(), {Fighter::Enemy}, {"Run", "ThrowObject", "Hit", "Death"}},
      {content::animations::MiniBoss(), {Fighter::MiniBoss}, {"Run", "ThrowObject", "Hit", "Death"}},
      {content::animations::Boss(), {Fighter::Boss}, {"Skill", "Loser"}},
  };
  for (const Case& c : cases) {
    for (const engine::AnimatorState& state : c.clips->states) {
      for (const Fighter kind : c.figures) {
        const content::figure::Parts parts = content::figures::FighterParts(kind, &tunic);
        for (const engine::JointTrack& track : state.clip.tracks) {
          const bool found =
              std::any_of(parts.begin(), parts.end(), [&](const auto& p) { return p.name == track.joint; });
          EXPECT_TRUE(found || track.joint == content::figures::joint::kCape) << state.name << " turns " << track.joint;
        }
      }
    }
    for (const char* name : c.states) {
      const auto state = std::find_if(c.clips->states.begin(), c.clips->states.end(),
                                      [&](const engine::AnimatorState& s) { return s.name == name; });
      ASSERT_NE(state, c.clips->states.end()) << name;
      float swing = 0.0f;
      for (const engine::JointTrack& track : state->clip.tracks) {
        if (track.joint.rfind("Arm", 0) != 0 && track.joint.rfind("Leg", 0) != 0) continue;
        for (float t = 0.0f; t <= state->clip.length; t += 0.02f) {
          const engine::JointKey k = track.Sample(t);
          swing = std::max({swing, std::fabs(k.euler.x), std::fabs(k.euler.z)});
        }
      }
      EXPECT_GE(swing, 20.0f) << c.clips->name << " " << name;
    }
  }
}

// Picked up, a bomb sits in the player's right hand: the hand's centre is
// within a bomb's radius and a half of the bomb's, wherever the player walks
// with it; thrown, the arm lets go.
TEST_F(FightScene, TheHandHoldsTheBombItCarries) {
  StartLevel(0);
  EnemyController& enemy = *Enemies()[0];
  enemy.canActivity = false;
  BombController& slot = PickUpBomb();
  const engine::SceneObject* hand = nullptr;
  for (const engine::Transform* t : {&player->transform()}) {
    std::vector<const engine::Transform*> open = {t};
    while (!open.empty() && !hand) {
      const engine::Transform* at = open.back();
      open.pop_back();
      if (at->sceneObject().name() == "HandR") hand = &at->sceneObject();
      for (const engine::Transform* c : at->children()) open.push_back(c);
    }
  }
  ASSERT_NE(hand, nullptr);
  auto gap = [&] { return engine::Distance(hand->transform().position(), slot.bomb->transform().position()); };
  Seconds(0.3);
  EXPECT_LT(gap(), 0.4f);
  Stick().SetKeyboardAxis(1.0f, 0.0f);
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    EXPECT_LT(gap(), 0.4f) << "frame " << i;
  }
  Stick().SetKeyboardAxis(0.0f, 0.0f);
  AimAt(AngleOf(enemy.transform().position()));
  Release();
  Seconds(0.6);
  EXPECT_GT(gap(), 1.0f);
}

}  // namespace
