#include <gtest/gtest.h>

#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/screens/admin_popup.h"
#include "game/screens/login_content.h"
#include "support/screens_stage.h"

namespace {

using content_testing::ScreensStage;

struct AdminStage : ScreensStage {
  // The loadout covers the top bar until a start is chosen.
  AdminStage() { StartLevel(0); }

  // The hidden admin area, tapped 21 times; the popup then scales in.
  AdminPopup* Open() {
    for (int i = 0; i < 21; ++i) Tap("BtnAdmin");
    Frames(20);
    return AdminPopup::instance();
  }
  void Close(AdminPopup& popup) {
    popup.Close();
    Frames(20);
  }
  // Focuses the field with a tap, types (control characters and all) and
  // presses the login button.
  void LogIn(const std::string& typed) {
    Tap("IfPassword");
    input.TypeText(typed);
    rt.Tick(kFrame);
    Tap("BtnLogin");
  }
  bool LoginShown() const { return rt.FindObject("LoginContent") != nullptr; }
  engine::InputField& Field() const { return *rt.FindObject("IfPassword")->GetComponent<engine::InputField>(); }
  // The panel's message, as shown; empty while it is hidden.
  std::string Message() const {
    const engine::SceneObject* o = rt.FindObject("TextMessage");
    return o ? o->GetComponent<engine::Text>()->text() : std::string();
  }
};

// A first look: the 21st tap opens the popup with its login panel over the
// admin content; the typed password shows as one star per character; a
// wrong one says so on the panel; the right one hides the panel and
// uncovers the admin toggle.
TEST_F(AdminStage, TheRightPasswordUncoversTheAdminContent) {
  config->AdminPassword = "Moor-Gate";
  AdminPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(LoginShown());
  EXPECT_EQ(Message(), "");
  LogIn("moor-gate");  // the case counts
  EXPECT_TRUE(LoginShown());
  EXPECT_EQ(Field().textComponent()->text(), "*********");
  EXPECT_EQ(Message(), "Wrong password");
  Field().SetText("");
  LogIn("Moor-Gate");
  EXPECT_FALSE(LoginShown());
  ASSERT_NE(rt.FindObject("TgIsAdmin"), nullptr);

  // Not remembered: the next opening asks again, unless the player is an admin.
  Close(*popup);
  ASSERT_EQ(AdminPopup::instance(), nullptr);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(LoginShown());
  Close(*AdminPopup::instance());
  DataManager::Global().SetIsAdmin(true);
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(LoginShown());
}

// Whatever is typed, only the exact password unlocks: an empty field never
// does, and with no password configured (the built-in settings hold none)
// nothing does. Control characters typed into the field are dropped, other
// characters of any script count as typed. The password is never logged.
TEST_F(AdminStage, OnlyTheExactConfiguredPasswordUnlocks) {
  struct Case {
    const char* configured;
    std::string typed;
    bool unlocks;
  };
  const std::string longPassword(300, 'k');
  const Case cases[] = {
      {"Moor-Gate", "", false},
      {"Moor-Gate", "Moor-Gate ", false},
      {"Moor-Gate", "Moor-\x01Gate\x7f", true},  // the control characters never reach the field
      {"мур-ворота-🗝", "мур-ворота-🗝", true},
      {"мур-ворота-🗝", "мур-ворота-", false},
      {longPassword.c_str(), longPassword, true},
      {"", "", false},
      {"", "anything", false},
  };
  ASSERT_EQ(config->AdminPassword, "") << "no password is built in";
  for (const Case& c : cases) {
    SCOPED_TRACE("configured '" + std::string(c.configured) + "', typed '" + c.typed + "'");
    config->AdminPassword = c.configured;
    log.Clear();
    AdminPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    LogIn(c.typed);
    EXPECT_EQ(!LoginShown(), c.unlocks);
    if (!c.unlocks) {
      EXPECT_EQ(Message(), "Wrong password");
    }
    if (*c.configured != '\0') {
      EXPECT_FALSE(log.Contains(c.configured));
    }
    Close(*popup);
  }
}

}  // namespace
