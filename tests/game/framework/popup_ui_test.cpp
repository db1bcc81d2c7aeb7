#include "framework/ui/popup_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "framework/game_hooks.h"
#include "framework/ui/ui_helper.h"
#include "support/popup_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using game_testing::ProbePopup;
using game_testing::RegisterPopup;
using ZKSDK::UI::PopUpAnimate;
using ZKSDK::UI::UIHelper;

// A second popup class, to have two popups open at once.
class SlidePopup : public ZKSDK::UI::PopupUI<SlidePopup> {};

struct PopupUiTest : game_testing::PopupFixture {
  int closed = 0;

  // Opens the "Probe" template, changed by `configure`, and counts its
  // finished closes.
  ProbePopup& Open(const std::function<void(ProbePopup&)>& configure) {
    RegisterPopup<ProbePopup>(rt, "Probe", [configure](ProbePopup& p, SceneObject&) { configure(p); });
    EXPECT_NE(UIHelper::ShowPopUp("Probe"), nullptr);
    ProbePopup* probe = ProbePopup::instance();
    EXPECT_NE(probe, nullptr);
    probe->OnClose = [this] { ++closed; };
    return *probe;
  }
  ProbePopup& Open(PopUpAnimate kind) {
    return Open([kind](ProbePopup& p) { p.animate = kind; });
  }
  static SceneObject* Child(SceneObject& parent, const std::string& name) {
    for (engine::Transform* t : parent.transform().children()) {
      if (t->sceneObject().name() == name) return &t->sceneObject();
    }
    return nullptr;
  }
};

// The common path: the popup opens under "Popups", its window slides down into
// place, and Close slides it back up and destroys it. Popup tweens run on
// unscaled time, so all of it plays while the game is paused.
TEST_F(PopupUiTest, OpensSlidesInAndClosesAwayWhileTheGameIsPaused) {
  RegisterPopup<ProbePopup>(rt, "Probe");
  rt.clock().SetTimeScale(0.0f);

  SceneObject* popup = UIHelper::ShowPopUp("Probe");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->transform().parent(), &container->transform());
  ProbePopup* probe = ProbePopup::instance();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(&probe->sceneObject(), popup);
  EXPECT_EQ(probe->animate, PopUpAnimate::SLIDEDOWN);  // the default kind
  engine::Transform& window = probe->window->transform();
  EXPECT_TRUE(probe->window->activeSelf());
  EXPECT_EQ(probe->willShow, 1);
  EXPECT_EQ(window.localPosition(), Vec3(10, 2500, 5));  // 2500 above its place; x and z kept

  Seconds(0.3);
  EXPECT_EQ(window.localPosition(), Vec3(10, 0, 5));
  EXPECT_EQ(probe->didShow, 1);

  int closed = 0;
  probe->OnClose = [&] { ++closed; };
  probe->Close();
  EXPECT_EQ(clicks(), 1);
  Frames(14);
  EXPECT_EQ(closed, 0);
  EXPECT_GT(window.localPosition().y, 2000.0f);
  engine::Ref<SceneObject> gone = popup;
  Frames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ProbePopup::instance(), nullptr);
  EXPECT_EQ(gone.get(), nullptr);  // destroyed at the end of the frame the close finished in
}

TEST_F(PopupUiTest, EachKindStartsSettlesAndLeavesWhereItShould) {
  struct Case {
    PopUpAnimate kind;
    bool scales;  // else the window's local position is checked
    Vec3 from, to, away;
  };
  const Case cases[] = {
      {PopUpAnimate::SLIDEDOWN, false, {10, 2500, 5}, {10, 0, 5}, {10, 2500, 5}},
      {PopUpAnimate::SLIDERIGHT, false, {-1500, 20, 5}, {0, 20, 5}, {-1500, 20, 5}},
      {PopUpAnimate::SLIDELEFT, false, {1500, 20, 5}, {0, 20, 5}, {1500, 20, 5}},
      {PopUpAnimate::SCALEUP, true, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
      {PopUpAnimate::SCALEDOWN, true, {10, 10, 1}, {1, 1, 1}, {10, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    closed = 0;
    ProbePopup& probe = Open(c.kind);
    engine::Transform& window = probe.window->transform();
    auto value = [&] { return c.scales ? window.localScale() : window.localPosition(); };
    EXPECT_EQ(value(), c.from);
    Seconds(0.3);
    EXPECT_EQ(value(), c.to);
    EXPECT_EQ(probe.didShow, 1);
    // The close finishes right after the last step wrote the end value.
    Vec3 atFinish;
    probe.OnClose = [&] {
      ++closed;
      atFinish = value();
    };
    probe.Close();
    Frames(14);
    EXPECT_EQ(closed, 0);
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(atFinish, c.away);
    EXPECT_EQ(ProbePopup::instance(), nullptr);
  }
}

// FADEIN clears the black layer and leaves the window alone; its show has no
// tween on the window, so DidShowContent never comes.
TEST_F(PopupUiTest, FadeInClearsTheBlackLayerWithoutDidShowContent) {
  ProbePopup& probe = Open(PopUpAnimate::FADEIN);
  engine::Image& fade = *probe.fadeGround;
  EXPECT_EQ(fade.color(), engine::Color::Black());
  Seconds(0.3);
  EXPECT_EQ(fade.alpha(), 0.0f);
  EXPECT_EQ(probe.window->transform().localPosition(), Vec3(10, 20, 5));
  EXPECT_EQ(probe.willShow, 1);
  EXPECT_EQ(probe.didShow, 0);

  float alphaAtFinish = 0.0f;
  probe.OnClose = [&] { alphaAtFinish = fade.alpha(); };
  probe.Close();
  Seconds(0.3);
  EXPECT_EQ(alphaAtFinish, 1.0f);
  EXPECT_EQ(ProbePopup::instance(), nullptr);
}

// Kinds that start no hide tween, and popups without a window, finish their
// close at once; without a window nothing of the show runs either.
TEST_F(PopupUiTest, ClosesWithoutAHideTweenFinishAtOnce) {
  struct Case {
    PopUpAnimate kind;
    bool window, fade;
  };
  const Case cases[] = {
      {PopUpAnimate::NONE, true, true},       {PopUpAnimate::SCALEROTATE, true, true},
      {PopUpAnimate::FADE_SLIDE, true, true}, {PopUpAnimate::FADEIN, true, false},
      {PopUpAnimate::SLIDEDOWN, false, true}, {static_cast<PopUpAnimate>(42), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    closed = 0;
    ProbePopup& probe = Open([c](ProbePopup& p) {
      p.animate = c.kind;
      if (!c.window) p.window = nullptr;
      if (!c.fade) p.fadeGround = nullptr;
    });
    EXPECT_EQ(probe.willShow, c.window ? 1 : 0);
    Seconds(0.3);
    EXPECT_EQ(probe.didShow, 0);
    if (c.window) {
      EXPECT_EQ(probe.window->transform().localPosition(), Vec3(10, 20, 5));
    }
    probe.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ProbePopup::instance(), nullptr);
    Frames(1);
  }
  EXPECT_EQ(clicks(), 6);
}

// The framework runs without a game above it: with no hooks installed a
// closed popup plays no click and still goes away.
TEST_F(PopupUiTest, WithoutTheGamesHooksACloseIsSilent) {
  ZKSDK::GameHooks::Of(rt) = {};
  ProbePopup& probe = Open(PopUpAnimate::NONE);
  probe.Close();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ProbePopup::instance(), nullptr);
  EXPECT_EQ(clicks(), 0);
}

TEST_F(PopupUiTest, ASecondCloseWhileClosingIsIgnored) {
  ProbePopup& sliding = Open(PopUpAnimate::SLIDEDOWN);
  Seconds(0.3);
  sliding.Close();
  Frames(5);
  sliding.Close();
  Seconds(0.3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(clicks(), 1);

  // A close that finished at once leaves the popup alive until the frame ends.
  ProbePopup& still = Open(PopUpAnimate::NONE);
  still.Close();
  still.Close();
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(clicks(), 2);
}

TEST_F(PopupUiTest, ASecondPopupOfTheSameClassDoesNotRegister) {
  RegisterPopup<ProbePopup>(rt, "Probe");
  SceneObject* first = UIHelper::ShowPopUp("Probe");
  SceneObject* second = UIHelper::ShowPopUp("Probe");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(&ProbePopup::instance()->sceneObject(), first);
  Frames(1);
  // The newcomer removed its own popup component; its window stays hidden.
  EXPECT_EQ(second->GetComponent<ProbePopup>(), nullptr);
  EXPECT_FALSE(Child(*second, "Window")->activeSelf());
  EXPECT_EQ(&ProbePopup::instance()->sceneObject(), first);

  // Only the registered popup's close releases the registration.
  ProbePopup::instance()->Close();
  Seconds(0.3);
  EXPECT_EQ(ProbePopup::instance(), nullptr);
  ASSERT_NE(UIHelper::ShowPopUp("Probe"), nullptr);
  EXPECT_NE(ProbePopup::instance(), nullptr);

  // Destroyed with its scene, a popup releases its registration too.
  rt.Destroy(ProbePopup::instance()->sceneObject());
  Frames(1);
  EXPECT_EQ(ProbePopup::instance(), nullptr);
}

TEST_F(PopupUiTest, KeptPopupStaysRegisteredAndShowsAgainWhenReactivated) {
  RegisterPopup<ProbePopup>(rt, "Probe", [](ProbePopup& p, SceneObject&) { p.destroyOnClose = false; });
  SceneObject* popup = UIHelper::ShowPopUp("Probe");
  ASSERT_NE(popup, nullptr);
  ProbePopup& probe = *ProbePopup::instance();
  probe.OnClose = [this] { ++closed; };
  Seconds(0.3);
  probe.Close();
  Seconds(0.3);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(ProbePopup::instance(), &probe);

  probe.Close();  // inactive: nothing, not even the click
  EXPECT_EQ(clicks(), 1);

  popup->SetActive(true);
  EXPECT_EQ(probe.willShow, 2);
  EXPECT_EQ(probe.window->transform().localPosition(), Vec3(10, 2500, 5));
  Seconds(0.3);
  EXPECT_EQ(probe.window->transform().localPosition(), Vec3(10, 0, 5));
  EXPECT_EQ(probe.didShow, 2);
  probe.Close();
  Seconds(0.3);
  EXPECT_EQ(closed, 2);
}

// The auto-close waits on game time, which stands still at time scale 0 while
// popup tweens still play; closing by itself plays no click.
TEST_F(PopupUiTest, AutoCloseWaitsOnGameTimeAndPlaysNoClick) {
  RegisterPopup<SlidePopup>(rt, "Slide");
  rt.clock().SetTimeScale(0.0f);
  ProbePopup& toast = Open(PopUpAnimate::AUTO_CLOSE);
  ASSERT_NE(UIHelper::ShowPopUp("Slide"), nullptr);
  Seconds(10);
  EXPECT_EQ(ProbePopup::instance(), &toast);
  EXPECT_EQ(SlidePopup::instance()->window->transform().localPosition(), Vec3(10, 0, 5));

  rt.clock().SetTimeScale(1.0f);
  Seconds(4.9);
  EXPECT_EQ(closed, 0);
  Seconds(0.2);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ProbePopup::instance(), nullptr);
  EXPECT_EQ(clicks(), 0);
}

}  // namespace
