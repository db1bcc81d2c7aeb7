/*
 * Opens message popups through UIHelper and checks what a player would notice: the text, the close
 * button, the clicks played and whether the popup is still there. The fixture registers both
 * message templates with a small object tree built in code; the tests then step time past the
 * slide and close the popup by tap, by direct call or by waiting. MessagePopup::instance() shows
 * whether one is open, and it turns null only once a destroying close has finished.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/ui_helper.h"
#include "game/screens/message_popup.h"
#include "support/popup_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using game_testing::ProbePopup;
using game_testing::RegisterPopup;
using ZKSDK::UI::PopUpAnimate;
using ZKSDK::UI::UIHelper;

// Screen pixels: the window slides into (10, 0) from the screen's centre, its
// close button 150 below that; the fade layer covers the rest of the screen.
constexpr Vec2 kCloseButton{550, 810};
// 890 pixels from the button's centre in y, far outside its 300 by 100 rectangle.
constexpr Vec2 kElsewhere{540, 1700};

struct MessageTest : game_testing::PopupFixture {
  MessageTest() {
    RegisterMessage(CONFIG_POPUP::Message_Popup, PopUpAnimate::SLIDEDOWN);
    RegisterMessage(CONFIG_POPUP::SMALLMESSAGEPOPUP, PopUpAnimate::AUTO_CLOSE);
    RegisterPopup<ProbePopup>(rt, "Probe");
  }
  void RegisterMessage(const std::string& name, PopUpAnimate kind) {
    // The lambda takes `kind` by value and gets the runtime from `root`, so it depends on nothing
    // local to this call if it runs later.
    RegisterPopup<MessagePopup>(rt, name, [kind](MessagePopup& popup, SceneObject& root) {
      engine::Runtime& r = root.runtime();
      popup.animate = kind;
      SceneObject& window = *popup.window;
      window.AddComponent<engine::Image>();
      popup.message = &r.CreateObject("Message", &window).AddComponent<engine::Text>();
      SceneObject& close = r.CreateObject("CloseButton", &window);
      engine::RectTransform::Of(close).SetSizeDelta({300, 100});
      // With the window settled at (10, 0) this puts the button at 540 + 10 = 550 and 960 - 150 =
      // 810, which is kCloseButton. Change the two together.
      close.transform().SetLocalPosition({0, -150, 0});
      close.AddComponent<engine::Image>();
      popup._closeBtn = &close.AddComponent<engine::Button>();
    });
  }
  // Press and release both come before the single frame, so that frame gets a whole tap.
  void Tap(Vec2 at) {
    engine::Input& input = engine::Input::Of(rt);
    input.PressPointer(0, at);
    input.ReleasePointer(0, at);
    Frames(1);
  }
};

// A message with its close button closes only through the button; without
// it, a press anywhere on the popup closes it.
TEST_F(MessageTest, ShowMessageAndThePressToCloseRule) {
  struct Case {
    bool showCloseButton;
    Vec2 tap;
    bool closes;
  };
  const Case cases[] = {
      {true, kElsewhere, false},
      {true, kCloseButton, true},
      {false, kElsewhere, true},
  };
  // The click count is never reset between cases, so the expected total runs on: 1 after the first
  // case, 2 after the second, 3 after the third.
  int expectedClicks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.showCloseButton ? "with button" : "without button");
    UIHelper::ShowMessage("Saved!", c.showCloseButton);
    MessagePopup* popup = MessagePopup::instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->message->text(), "Saved!");
    EXPECT_EQ(popup->_closeBtn->sceneObject().activeSelf(), c.showCloseButton);
    // The tap positions hold only for a settled window; during the slide the button is still far
    // above its place.
    Seconds(0.3);  // in place

    Tap(c.tap);
    if (c.closes) ++expectedClicks;
    EXPECT_EQ(clicks(), expectedClicks);
    // The click counts at once, but the instance stays registered until the slide out ends, so
    // this wait must come before the null check.
    Seconds(0.3);
    EXPECT_EQ(MessagePopup::instance() == nullptr, c.closes);
    // A popup that ignored the tap has to be closed here, because a second one of the same class
    // would not register in the next case.
    if (!c.closes) {
      popup->OnButtonCloseClick();
      ++expectedClicks;
      Seconds(0.3);
      EXPECT_EQ(MessagePopup::instance(), nullptr);
    }
  }
}

// A kept message (not destroyed on close) plays the click on every Close, the
// one after its close has finished too.
TEST_F(MessageTest, KeptMessageClicksOnEveryClose) {
  UIHelper::ShowMessage("Saved!", true);
  MessagePopup* popup = MessagePopup::instance();
  ASSERT_NE(popup, nullptr);
  popup->destroyOnClose = false;
  Seconds(0.3);
  popup->Close();
  Seconds(0.3);
  // Closing only deactivated the popup: the same object is still registered, so `popup` may still
  // be used below.
  ASSERT_EQ(MessagePopup::instance(), popup);
  EXPECT_FALSE(popup->sceneObject().activeSelf());
  EXPECT_EQ(clicks(), 1);
  popup->Close();
  EXPECT_EQ(clicks(), 2);
}

// The small message closes by itself, without a click; an update restarts the
// whole delay.
TEST_F(MessageTest, UpdateMsgRestartsTheAutoCloseDelay) {
  UIHelper::ShowSmallMessage("Hello");
  MessagePopup* popup = MessagePopup::instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->message->text(), "Hello");
  EXPECT_TRUE(popup->_closeBtn->sceneObject().activeSelf());  // small messages show theirs

  // The delay lies between 4.9 and 5.1 seconds. Without the restart the popup would be gone one
  // second or so after the update; with it, it is still open 4.0 + 4.9 = 8.9 seconds after it was
  // shown.
  Seconds(4.0);
  popup->UpdateMsg("Hello again");
  Seconds(4.9);
  ASSERT_EQ(MessagePopup::instance(), popup);
  EXPECT_EQ(popup->message->text(), "Hello again");
  Seconds(0.2);
  EXPECT_EQ(MessagePopup::instance(), nullptr);
  EXPECT_EQ(clicks(), 0);
}

TEST_F(MessageTest, ShowPopUpWithoutTemplateOrContainerShowsNothing) {
  engine::CaptureSink log;
  int called = 0;
  auto callback = [&] { ++called; };
  // The container still exists here, so the null result comes from the missing template alone.
  EXPECT_EQ(UIHelper::ShowPopUp("Nothing", nullptr, callback), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Popups/Nothing"), 1);

  // A parent given explicitly needs no container.
  SceneObject& other = rt.CreateObject("Elsewhere");
  SceneObject* opened = UIHelper::ShowPopUp("Probe", &other, callback);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->transform().parent(), &other.transform());
  EXPECT_EQ(called, 1);
  rt.Destroy(*opened);

  rt.Destroy(*container);
  // Destroy takes effect at the end of a frame, so the container is gone only after this step.
  Frames(1);
  // "Probe" opened a moment ago, so this time only the missing container can be the cause. The
  // callback runs only for a popup that really opened, which keeps `called` at 1.
  EXPECT_EQ(UIHelper::ShowPopUp("Probe", nullptr, callback), nullptr);
  // Counted before the two calls below, which have no container either.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "'Popups' container"), 1);
  UIHelper::ShowMessage("lost", true);
  UIHelper::ShowSmallMessage("lost");
  EXPECT_EQ(MessagePopup::instance(), nullptr);
  EXPECT_EQ(called, 1);
}

// ShowPopUp runs its callback before it returns, with the instance already registered; the other
// helper holds its callback back until the close has finished.
TEST_F(MessageTest, CallbacksSeeTheInstanceOrWaitForTheClose) {
  ProbePopup* seen = nullptr;
  SceneObject* popup = UIHelper::ShowPopUp("Probe", nullptr, [&] { seen = ProbePopup::instance(); });
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(seen, popup->GetComponent<ProbePopup>());
  seen->Close();
  // The first popup must be gone before the next opens, or the newcomer would not register and
  // instance() would not return it.
  Seconds(0.3);

  int closed = 0;
  popup = UIHelper::ShowPopUpWithCloseCallback<ProbePopup>("Probe", nullptr, [&] { ++closed; });
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(closed, 0);
  ProbePopup::instance()->Close();
  Seconds(0.3);
  EXPECT_EQ(closed, 1);
}

}  // namespace
