#include "framework/ui/force_update.h"

#include "framework/game_hooks.h"
#include "platform/url_opener/url_opener.h"

namespace ZKSDK::UI {

void ForceUpdate::OnCreated() {
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  const engine::Ref<ForceUpdate> self(this);
  if (engine::Button* update = updateNowBtn.get()) {
    update->onClick.AddListener([self] {
      if (ForceUpdate* popup = self.get()) popup->OnButtonUpdateClick();
    });
  }
  if (engine::Button* close = closePopUpBtn.get()) {
    close->onClick.AddListener([self] {
      if (ForceUpdate* popup = self.get()) popup->OnButtonCloseClick();
    });
  }
}

void ForceUpdate::OnFirstFrame() {
  if (engine::Button* close = closePopUpBtn.get()) close->sceneObject().SetActive(true);
}

void ForceUpdate::OnButtonUpdateClick() { platform::UrlOpener::Of(runtime()).Open(GameHooks::Of(runtime()).appUrl()); }

}  // namespace ZKSDK::UI
