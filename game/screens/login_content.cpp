#include "game/screens/login_content.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/screen_helpers.h"
#include "game/config/remote_config.h"

void LoginContent::OnCreated() {
  WireButton(btnLogin, *this, &LoginContent::OnButtonLoginClicked, "login");
  WireButton(btnVideo, *this, &LoginContent::OnButtonVideoClicked, "video");
}

void LoginContent::OnButtonLoginClicked() {
  const engine::InputField* field = ifPassword.get();
  if (!field) return;
  const std::string& password = RemoteConfig::Instance().AdminPassword;
  if (password.empty()) {
    engine::log::Warning("LoginContent: no admin password is configured, so the admin login stays locked");
    return;
  }
  // Ordinal and case-sensitive: bytes of well-formed UTF-8, as typed.
  if (field->text() != password) return;
  sceneObject().SetActive(false);
}
