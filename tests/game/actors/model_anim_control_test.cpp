/*
 * Checks how a character model turns calls into skins, pets and animator switches. The fixture
 * supplies a catalogue, an animator that knows the parameters the model sets, and three hidden
 * pets whose list positions serve as their ids. Calls on the model go on to the chosen pet's
 * controller, so the tests read the model through its parameters and the pet through its animation
 * state. The log is captured from the start, because ids out of range are reported there while the
 * call still takes effect.
 */
#include "game/actors/model_anim_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "game/actors/pet_controller.h"
#include "game/actors/pet_modeling.h"
#include "game/data/items/global_config.h"
#include "support/data_fixture.h"

namespace {

// Declares the parameters by the exact names the model uses. A new switch in the model needs its
// name here too, or the log check at the end of the last test can fail.
std::shared_ptr<const engine::AnimatorDefinition> Definition() {
  auto d = std::make_shared<engine::AnimatorDefinition>();
  for (const char* name : {"Run", "Jump", "Windance", "Loser", "Victory", "Hit", "JumpStartAtt", "Death", "ChangeSkin",
                           "LeftFoot", "RightFoot", "GetObject", "ThrowObject", "Idle", "Skill"}) {
    d->parameters.push_back(engine::AnimatorParameter::Bool(name));
  }
  d->parameters.push_back(engine::AnimatorParameter::Float("AxisX"));
  d->states = {{.name = "Idle", .clip = {.name = "idle", .length = 1, .loops = true}}};
  return d;
}

// Has states but no parameters, so a pet is observed with IsInState rather than GetBool.
std::shared_ptr<const engine::AnimatorDefinition> PetDefinition() {
  auto d = std::make_shared<engine::AnimatorDefinition>();
  d->states = {{.name = "Idle", .clip = {.name = "idle", .length = 1, .loops = true}},
               {.name = "Run", .clip = {.name = "run", .length = 1, .loops = true}}};
  return d;
}

// A model with a three-skin, three-pet catalogue and a pet object per pet.
struct ModelTest : game_testing::DataFixture {
  engine::CaptureSink log;
  // Two materials per skin: skin i uses entry 2i for SetupSkin and 2i + 1 for SetupSkinIngame. The
  // catalogue keeps pointers into this vector, so it must not grow after the constructor.
  std::vector<engine::Material> looks{6};
  ModelAnimControl* model = nullptr;
  engine::AnimationController* animator = nullptr;
  engine::MeshRenderer* body = nullptr;
  std::vector<engine::AnimationController*> pets;

  ModelTest() {
    engine::ConstructionScope scope(rt);
    auto& catalogue = rt.CreateObject("GlobalConfig").AddComponent<GlobalConfig>();
    for (int i = 0; i < 3; ++i) {
      SkinItem skin;
      skin.id = i;
      skin.material = &looks[static_cast<std::size_t>(2 * i)];
      skin.materialIngame = &looks[static_cast<std::size_t>(2 * i + 1)];
      catalogue.skinItems.push_back(skin);
      PetItem pet;
      pet.id = i;
      catalogue.petItems.push_back(pet);
    }
    engine::SceneObject& o = rt.CreateObject("model");
    animator = &o.AddComponent<engine::AnimationController>(Definition());
    body = &o.AddComponent<engine::MeshRenderer>();
    model = &o.AddComponent<ModelAnimControl>();
    model->modelAnimator = animator;
    model->modelSkinnedMeshRenderer = body;
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& p = rt.CreateObject("pet");
      auto& a = p.AddComponent<engine::AnimationController>(PetDefinition());
      auto& modeling = p.AddComponent<PetModeling>();
      modeling.petAnimator = &a;
      auto& controller = p.AddComponent<PetController>();
      controller.petModeling = &modeling;
      // Pets start switched off, so VisiblePets counts only those the model has shown.
      p.SetActive(false);
      // petAnimators and petControllers run in parallel: the same index must mean the same pet in
      // both, and in the fixture's own list.
      model->petAnimators.push_back(&a);
      model->petControllers.push_back(&controller);
      pets.push_back(&a);
    }
  }
  int VisiblePets() const {
    int n = 0;
    // activeSelf is the pet's own switch, the one SetUpPet is expected to change.
    for (auto* p : pets) n += p->sceneObject().activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(ModelTest, SkinsComeFromTheCatalogue) {
  model->SetupSkin(1);
  EXPECT_EQ(body->material(), &looks[2]);
  model->SetupSkinIngame(1);
  EXPECT_EQ(body->material(), &looks[3]);
  // Id 9 becomes 2, the last skin, whose in-game material is entry 2 * 2 + 1 = 5.
  model->SetupSkinIngame(9);  // outside: the nearest skin, with an error
  EXPECT_EQ(body->material(), &looks[5]);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "skin id 9 is outside the catalogue (0..2); using 2"), 1);
}

// At most one pet shows; -1 shows none, and a pet id outside the list shows
// the nearest pet.
TEST_F(ModelTest, OnePetAtATime) {
  model->SetUpPet(2);
  // Choosing pet 0 must also switch off pet 2, or two would be counted below.
  model->SetUpPet(0);
  EXPECT_TRUE(pets[0]->sceneObject().activeSelf());
  EXPECT_EQ(VisiblePets(), 1);

  model->SetUpPet(-1);
  EXPECT_EQ(VisiblePets(), 0);
  model->PlayAnimRun();  // the last chosen pet's controller still hears it, but nothing shows
  EXPECT_TRUE(animator->GetBool("Run"));
  EXPECT_EQ(VisiblePets(), 0);

  model->SetUpPet(5);
  EXPECT_TRUE(pets[2]->sceneObject().activeSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "pet id 5"), 1);
}

// A hit clears the switches idle clears (the run among them) and sets "Hit";
// the pet goes back to idle. Death and the dance are never cleared.
TEST_F(ModelTest, HitAndDeathGoThroughIdle) {
  model->SetUpPet(1);
  model->PlayAnimRun();
  rt.Tick(0.02);
  EXPECT_TRUE(pets[1]->IsInState("Run"));
  // Sets a second switch beside the run, so the hit has to clear both.
  model->PlayAnimGetObject();
  model->PlayAnimHit();
  EXPECT_FALSE(animator->GetBool("Run"));
  EXPECT_FALSE(animator->GetBool("GetObject"));
  EXPECT_TRUE(animator->GetBool("Hit"));
  EXPECT_TRUE(pets[1]->IsInState("Idle"));

  // The dance is set before death so that the later PlayAnimIdle meets both switches at once and
  // has to leave both on.
  model->PlayAnimDance();
  model->PlayAnimIdleHome();
  model->PlayAnimDeath();
  EXPECT_FALSE(animator->GetBool("Hit"));
  EXPECT_TRUE(animator->GetBool("Death"));
  model->PlayAnimIdle();
  EXPECT_TRUE(animator->GetBool("Death"));
  EXPECT_TRUE(animator->GetBool("Windance"));
  EXPECT_TRUE(animator->GetBool("Idle"));

  model->PlayAnimSkillBoss();
  EXPECT_TRUE(animator->GetBool("Skill"));
  // Plain idle leaves the boss skill on; it takes PlayAnimIdleBoss to clear it.
  model->PlayAnimIdle();
  EXPECT_TRUE(animator->GetBool("Skill"));
  model->PlayAnimIdleBoss();
  EXPECT_FALSE(animator->GetBool("Skill"));

  model->PlayAnimMoveHonzital(-0.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("AxisX"), -0.5f);
  // Looks at the whole log, fixture setup included. ADD_FAILURE does not stop the test, so each
  // offending line is reported.
  for (const auto& l : log.Lines()) {
    if (l.level != engine::LogLevel::Info) ADD_FAILURE() << l.text;  // every parameter exists
  }
}

}  // namespace
