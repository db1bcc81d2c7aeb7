#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/ui/popup_ui.h"
#include "game/screens/login_content.h"

// The hidden admin popup ("AdminPopup"), opened by 21 taps on the top bar's
// admin area. Its login panel covers the admin content until the password is
// given; the login is not remembered, so every opening asks again while the
// player is not an admin. The content's second login button and its admin
// toggle are layout only; the close button, over everything, leaves the popup
// with or without the password.
class AdminPopup : public ZKSDK::UI::PopupUI<AdminPopup> {
 public:
  engine::Ref<LoginContent> loginContent;
  engine::Ref<engine::Button> btnLogin;
  engine::Ref<engine::Toggle> tgIsAdmin;
  engine::Ref<engine::Button> btnClose;

  // The login panel shows while the player is not an admin.
  void WillShowContent() override;

 protected:
  void OnCreated() override;
};
