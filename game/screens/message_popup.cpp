#include "game/screens/message_popup.h"

#include "framework/ui/screen_helpers.h"
#include "game/services/sound_manager.h"

void MessagePopup::OnCreated() {
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  // The small message has no close button by design: a press anywhere closes it.
  if (_closeBtn) WireButton(_closeBtn, *this, &MessagePopup::Close, "close");
}

void MessagePopup::Set(const std::string& msg, bool showCloseButton) {
  if (engine::Text* text = message.get()) text->SetText(msg);
  sceneObject().SetActive(true);
  SetShown(_closeBtn, showCloseButton);
}

void MessagePopup::UpdateMsg(const std::string& msg) {
  if (engine::Text* text = message.get()) text->SetText(msg);
  if (animate != ZKSDK::UI::PopUpAnimate::AUTO_CLOSE) return;
  // Stopping the old timer gives the new text its full delay.
  _autoClose.Stop();
  // An inactive message restarts its delay when it is enabled again.
  if (IsActiveAndEnabled()) _autoClose = StartSequence(IEAutoClose());
}

void MessagePopup::Close() {
  // A second press while closing neither repeats the sound nor starts another hide.
  if (closing()) return;
  SoundManager::Instance().PlayGameButton();
  StartSequence(IEHidePopup());
}

void MessagePopup::OnPointerPressed(const engine::PointerEventData&) {
  engine::Button* button = _closeBtn.get();
  // With a visible close button, a press elsewhere on the message is ignored.
  if (button && !button->sceneObject().activeSelf()) Close();
}
