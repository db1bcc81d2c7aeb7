#pragma once

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

// The password panel of the admin popup. A login whose typed text equals the
// remote configuration's AdminPassword exactly hides the panel, which uncovers
// the rest of the popup. A wrong password unlocks nothing and says so on the
// panel (textMessage), so a mistyped password is not taken for a dead button.
//
// With no password configured (empty) the login stays locked: an empty field
// would otherwise equal it and open admin mode to anyone who finds the popup.
// The password is never logged.
class LoginContent : public engine::ScriptComponent {
 public:
  engine::Ref<engine::InputField> ifPassword;
  engine::Ref<engine::Button> btnLogin;
  engine::Ref<engine::Button> btnVideo;
  // Hidden until a login fails.
  engine::Ref<engine::Text> textMessage;

  void OnButtonLoginClicked();
  // Does nothing: a layout element without a purpose yet.
  void OnButtonVideoClicked() {}

 protected:
  void OnCreated() override;

 private:
  void Refuse();
};
