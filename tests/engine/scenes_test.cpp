/*
 * Exercises scene switching and template instantiation through a real Runtime. The fixture
 * registers two scenes whose builders attach HookRecorders, so a test can read from one shared
 * journal which hooks ran and in what order. Loading, synchronous or spread over ticks, is judged
 * by that journal, by looking objects up by name and by the active scene's name.
 */
#include "engine/scene/scenes.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "support/hook_recorder.h"

namespace engine {
namespace {

using testing::HookRecorder;

struct ScenesFixture : ::testing::Test {
  // Declared before rt, so it is destroyed after it: the recorders inside the runtime hold a
  // reference to this vector.
  std::vector<std::string> journal;
  Runtime rt;
  ScenesFixture() {
    rt.scenes().Register("A", [this](Runtime& r) {
      r.CreateObject("a-object").AddComponent<HookRecorder>(journal, "a");
      SceneObject& keeper = r.CreateObject("keeper");
      keeper.AddComponent<HookRecorder>(journal, "keeper");
      keeper.KeepAcrossScenes();
    });
    rt.scenes().Register("B",
                         [this](Runtime& r) { r.CreateObject("b-object").AddComponent<HookRecorder>(journal, "b"); });
  }
};

TEST_F(ScenesFixture, LoadingReplacesTheSceneButKeepsSurvivors) {
  ASSERT_TRUE(rt.scenes().Load("A"));
  EXPECT_EQ(rt.scenes().activeScene(), "A");
  SceneObject& hidden = rt.CreateObject("hidden");
  hidden.SetHiddenNeverSaved();
  // Drops the hooks written while A was loading, so the comparison below sees the switch to B
  // alone.
  journal.clear();
  ASSERT_TRUE(rt.scenes().Load("B"));
  // The old scene is torn down before the new one is built. No "keeper" entry appears, so
  // surviving a load does not disable or re-enable an object.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.disabled", "a.destroyed", "b.created", "b.enabled"}));
  EXPECT_NE(rt.FindObject("keeper"), nullptr);
  EXPECT_NE(rt.FindObject("hidden"), nullptr);
  EXPECT_EQ(rt.FindObject("a-object"), nullptr);
}

TEST_F(ScenesFixture, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  ASSERT_TRUE(rt.scenes().Load("A"));
  SceneLoad load = rt.scenes().LoadAsync("B");
  ASSERT_TRUE(load.valid());
  load.SetAllowSceneActivation(false);
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    rt.Tick(0.02);
    progress.push_back(load.progress());
  }
  // Progress climbs 0.3 per tick here: 0.3, 0.6, 0.9. The remaining three ticks stay at 0.9
  // because activation is withheld, and A's objects remain in place.
  EXPECT_FLOAT_EQ(progress[0], 0.3f);
  EXPECT_FLOAT_EQ(progress[2], 0.9f);
  EXPECT_FLOAT_EQ(progress[5], 0.9f);
  EXPECT_FALSE(load.isDone());
  EXPECT_NE(rt.FindObject("a-object"), nullptr);

  load.SetAllowSceneActivation(true);
  rt.Tick(0.02);
  EXPECT_TRUE(load.isDone());
  EXPECT_FLOAT_EQ(load.progress(), 1.0f);
  EXPECT_EQ(rt.scenes().activeScene(), "B");
  EXPECT_NE(rt.FindObject("b-object"), nullptr);
  EXPECT_NE(rt.FindObject("keeper"), nullptr);
}

TEST_F(ScenesFixture, UnknownNamesAreLoggedAndChangeNothing) {
  CaptureSink capture;
  ASSERT_TRUE(rt.scenes().Load("A"));
  EXPECT_FALSE(rt.scenes().Load("Nowhere"));
  EXPECT_FALSE(rt.scenes().LoadAsync("Nowhere").valid());
  EXPECT_EQ(rt.resources().Instantiate("Popups/Nothing"), nullptr);
  // Load and LoadAsync each log the unknown name once, hence two.
  EXPECT_EQ(capture.Count(LogLevel::Error, "Nowhere"), 2);
  EXPECT_EQ(capture.Count(LogLevel::Error, "Popups/Nothing"), 1);
  EXPECT_EQ(rt.scenes().activeScene(), "A");
}

TEST_F(ScenesFixture, TemplatesInstantiateUnderAParentWithHooksAfterTheBuild) {
  rt.resources().Register("Popups/Box", [this](Runtime& r, SceneObject* parent) -> SceneObject& {
    // Measured relative to the current size because the builder runs twice: the second copy starts
    // with four entries already in the journal.
    const std::size_t before = journal.size();
    SceneObject& root = r.CreateObject("Box", parent);
    root.AddComponent<HookRecorder>(journal, "box");
    r.CreateObject("window", &root).AddComponent<HookRecorder>(journal, "window");
    EXPECT_EQ(journal.size(), before);  // nothing runs until the copy is complete
    return root;
  });
  SceneObject& container = rt.CreateObject("Popups");
  SceneObject* box = rt.resources().Instantiate("Popups/Box", &container);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->transform().parent(), &container.transform());
  // Hooks run object by object, root first: the box is created and enabled before the window is
  // created.
  EXPECT_EQ(journal, (std::vector<std::string>{"box.created", "box.enabled", "window.created", "window.enabled"}));
  SceneObject* second = rt.resources().Instantiate("Popups/Box", &container);
  EXPECT_NE(second, box);
  EXPECT_EQ(container.transform().childCount(), 2u);
}

}  // namespace
}  // namespace engine
