/*
 * Shows a text message that closes through its button, by a press on the message when that button
 * is hidden, or after a delay in AUTO_CLOSE mode. Set fills and activates it, and UpdateMsg
 * changes the text while it is up.
 */
#include "game/screens/message_popup.h"

#include "game/services/sound_manager.h"

void MessagePopup::OnCreated() {
  PopupUI::OnCreated();
  // The base step may already have asked for this popup's destruction, so no listener is added
  // then.
  if (destroyRequested()) return;
  if (engine::Button* button = _closeBtn.get()) {
    button->onClick.AddListener([self = engine::Ref<MessagePopup>(this)] {
      if (MessagePopup* popup = self.get()) popup->Close();
    });
  }
}

void MessagePopup::Set(const std::string& msg, bool showCloseButton) {
  if (engine::Text* text = message.get()) text->SetText(msg);
  sceneObject().SetActive(true);
  if (engine::Button* button = _closeBtn.get()) button->sceneObject().SetActive(showCloseButton);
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
