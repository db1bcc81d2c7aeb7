/*
 * Checks the exit and forced-update popups through the same button events a player would raise,
 * and the store address built for the update button. The fixture registers a template for each
 * popup, a store pattern and a package id, so a test only has to call ShowPopUp and then reach the
 * live popup through its class's instance(). Presses take effect at once, but a close needs time
 * to play out, so the tests advance the clock before they look at instance() again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/runtime/quit_request.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/ui/exit_pop_up.h"
#include "framework/ui/force_update.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/ui_helper.h"
#include "game/services/app_helper.h"
#include "platform/settings/deployment.h"
#include "support/popup_fixture.h"

namespace {

using engine::SceneObject;
using game_testing::RegisterPopup;
using ZKSDK::UI::ExitPopUp;
using ZKSDK::UI::ForceUpdate;
using ZKSDK::UI::UIHelper;

// The button is a new child of the window, given an Image beside its Button. The active state is
// set before the components are added, so a button passed false starts out hidden.
engine::Button& AddButton(SceneObject& window, const char* name, bool active = true) {
  SceneObject& o = window.runtime().CreateObject(name, &window);
  o.SetActive(active);
  o.AddComponent<engine::Image>();
  return o.AddComponent<engine::Button>();
}

struct ExitUpdateTest : game_testing::PopupFixture {
  ExitUpdateTest() {
    RegisterPopup<ExitPopUp>(rt, CONFIG_POPUP::EXITPOPUP, [](ExitPopUp& p, SceneObject&) {
      p.yesButton = &AddButton(*p.window, "Yes");
      p.noButton = &AddButton(*p.window, "No");
    });
    RegisterPopup<ForceUpdate>(rt, CONFIG_POPUP::FORCEUPDATE, [](ForceUpdate& p, SceneObject&) {
      p.updateNowBtn = &AddButton(*p.window, "UpdateNow");
      p.closePopUpBtn = &AddButton(*p.window, "Close", false);
    });
    // The {0} marks where the package id goes: with "a.b.c" the address ends in "id=a.b.c".
    platform::Deployment::Of(rt).settings.links.androidStore = "https://store.test/store/apps/details?id={0}";
    rt.device().packageId = "a.b.c";
  }
};

TEST_F(ExitUpdateTest, ExitPopUpQuitsOnYesAndClosesOnNo) {
  ASSERT_NE(UIHelper::ShowPopUp(CONFIG_POPUP::EXITPOPUP), nullptr);
  ExitPopUp* popup = ExitPopUp::instance();
  ASSERT_NE(popup, nullptr);
  popup->noButton->onClick.Invoke();
  // Long enough for the hide animation to end; until then instance() would still return the popup.
  Seconds(0.3);
  EXPECT_EQ(ExitPopUp::instance(), nullptr);
  EXPECT_EQ(clicks(), 1);
  EXPECT_FALSE(engine::RunScoped<engine::QuitRequest>(rt).requested);

  ASSERT_NE(UIHelper::ShowPopUp(CONFIG_POPUP::EXITPOPUP), nullptr);
  // The quit request is set inside the press itself, so no frame has to pass before the check.
  ExitPopUp::instance()->yesButton->onClick.Invoke();
  EXPECT_TRUE(engine::RunScoped<engine::QuitRequest>(rt).requested);
}

// Update opens the store page and leaves the popup up; the close button,
// hidden in the template, appears on the first frame and closes it.
TEST_F(ExitUpdateTest, ForceUpdateOpensTheStorePageAndStaysOpen) {
  engine::CaptureSink log;
  ASSERT_NE(UIHelper::ShowPopUp(CONFIG_POPUP::FORCEUPDATE), nullptr);
  ForceUpdate* popup = ForceUpdate::instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->closePopUpBtn->sceneObject().activeSelf());
  Frames(1);
  EXPECT_TRUE(popup->closePopUpBtn->sceneObject().activeSelf());

  popup->updateNowBtn->onClick.Invoke();
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Open URL: https://store.test/store/apps/details?id=a.b.c"), 1);
  // The same wait in which a started close would have finished, so finding the popup still
  // registered shows that the update press began none.
  Seconds(0.3);
  EXPECT_EQ(ForceUpdate::instance(), popup);

  popup->closePopUpBtn->onClick.Invoke();
  // One click after two presses: the close counts, the update press adds nothing.
  EXPECT_EQ(clicks(), 1);
  Seconds(0.3);
  EXPECT_EQ(ForceUpdate::instance(), nullptr);
}

// Each row changes both settings and reads the address afresh, so nothing may be kept from an
// earlier call. A pattern without {0} comes back unchanged.
TEST_F(ExitUpdateTest, AppUrlPutsThePackageIdIntoTheStorePattern) {
  struct Case {
    const char* pattern;
    const char* packageId;
    const char* url;
  };
  const Case cases[] = {
      {"https://store.test/store/apps/details?id={0}", "a.b.c", "https://store.test/store/apps/details?id=a.b.c"},
      {"https://s.test/{0}/x?id={0}", "{0}", "https://s.test/{0}/x?id={0}"},  // an id is never re-read as a pattern
      {"https://s.test/fixed", "a.b.c", "https://s.test/fixed"},
  };
  for (const Case& c : cases) {
    platform::Deployment::Of(rt).settings.links.androidStore = c.pattern;
    rt.device().packageId = c.packageId;
    EXPECT_EQ(AppHelper::GetAppUrl(), c.url);
  }

  // With no pattern there is no address to build: the result is empty and one warning names the
  // missing setting.
  engine::CaptureSink log;
  platform::Deployment::Of(rt).settings.links.androidStore.clear();
  EXPECT_EQ(AppHelper::GetAppUrl(), "");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "links.androidStore"), 1);
}

}  // namespace
