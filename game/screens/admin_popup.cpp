#include "game/screens/admin_popup.h"

#include "engine/scene/scene_object.h"
#include "game/data/data_manager.h"

void AdminPopup::WillShowContent() {
  if (LoginContent* login = loginContent.get()) login->sceneObject().SetActive(!DataManager::Global().IsAdmin());
}
