#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_ui.h"

// A text message in a popup ("MessagePopup", or the self-closing
// "SmallMessagePopup"). Opened through UIHelper::ShowMessage / ShowSmallMessage.
// Without its close button it closes on a press anywhere on it; with the button
// shown, only the button closes it.
class MessagePopup : public ZKSDK::UI::PopupUI<MessagePopup>, public engine::PointerHandler {
 public:
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Button> _closeBtn;

  // Shows `msg`, activates the popup, and shows or hides the close button.
  void Set(const std::string& msg, bool showCloseButton);
  // Replaces the text; an AUTO_CLOSE message then stays autoCloseTime seconds
  // counted from now.
  void UpdateMsg(const std::string& msg);
  // Always the click sound and the hide sequence, active or not (the base's
  // checks do not apply); ignored only while a close is under way.
  void Close() override;
  void OnButtonCloseClick() { Close(); }

  void OnPointerPressed(const engine::PointerEventData& event) override;
  void OnPointerReleased(const engine::PointerEventData&) override {}
  void OnPointerClicked(const engine::PointerEventData&) override {}

 protected:
  void OnCreated() override;
};
