#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "framework/ui/popup_ui.h"

namespace ZKSDK::UI {

// "A new version is out": update opens the store page and leaves the popup
// open; the close button (shown from the popup's first frame) is the base
// Close.
class ForceUpdate : public PopupUI<ForceUpdate> {
 public:
  engine::Ref<engine::Button> updateNowBtn;
  engine::Ref<engine::Button> closePopUpBtn;

  // Opens the game's store page (GameHooks::appUrl) with the system's URL opener.
  void OnButtonUpdateClick();
  void OnButtonCloseClick() { Close(); }

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
};

}  // namespace ZKSDK::UI
