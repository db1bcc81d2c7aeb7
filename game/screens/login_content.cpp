#include "game/screens/login_content.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/screen_helpers.h"
#include "game/config/remote_config.h"
#include "game/data/text_ids.h"

void LoginContent::OnCreated() {
  WireButton(btnLogin, *this, &LoginContent::OnButtonLoginClicked, "login");
  WireButton(btnVideo, *this, &LoginContent::OnButtonVideoClicked, "video");
  SetShown(textMessage, false);
}

void LoginContent::OnButtonLoginClicked() {
  const engine::InputField* field = ifPassword.get();
  if (!field) return;
  const std::string& password = RemoteConfig::Instance().AdminPassword;
  if (password.empty()) {
    engine::log::Warning("LoginContent: no admin password is configured, so the admin login stays locked");
    Refuse();
    return;
  }
  // Ordinal and case-sensitive: bytes of well-formed UTF-8, as typed.
  if (field->text() != password) {
    Refuse();
    return;
  }
  sceneObject().SetActive(false);
}

// The same words whether or not a password is configured: the panel tells
// a player nothing about the settings.
void LoginContent::Refuse() {
  if (engine::Text* message = textMessage.get()) {
    message->SetTextId(text_id::kWrongPassword);
    message->sceneObject().SetActive(true);
  }
}
