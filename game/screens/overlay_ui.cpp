/*
 * Switches a caption, a notice box and a black layer on and off, skipping whichever is not set.
 * ShowOverlay clears both contents before showing one, so an earlier notice does not stay up
 * beside the caption; OnBtnClose turns all three off.
 */
#include "game/screens/overlay_ui.h"

#include "engine/scene/scene_object.h"

void OverlayUI::OnFirstFrame() {
  if (engine::Button* close = btnClose.get()) {
    engine::Ref<OverlayUI> self = this;
    close->onClick.AddListener([self] {
      if (OverlayUI* overlay = self.get()) overlay->OnBtnClose();
    });
  }
}

void OverlayUI::ShowOverlay(const std::string& content, bool isNotify) {
  SetLoadingShown(false);
  SetNotifyShown(false);
  if (isNotify) {
    ShowNotify(content);
  } else {
    ShowLoading();
  }
  // ShowNotify and ShowLoading do not touch the black layer, so calling them directly leaves touch
  // blocking as it was.
  if (engine::Image* black = imgBlack.get()) black->SetEnabled(true);
}

void OverlayUI::ShowNotify(const std::string& content) {
  SetNotifyShown(true);
  if (engine::Text* text = textNotify.get()) text->SetText(content);
}

void OverlayUI::ShowLoading() { SetLoadingShown(true); }

void OverlayUI::OnBtnClose() {
  if (engine::Image* black = imgBlack.get()) black->SetEnabled(false);
  SetNotifyShown(false);
  SetLoadingShown(false);
}

void OverlayUI::SetLoadingShown(bool shown) {
  if (engine::Text* text = textLoading.get()) text->sceneObject().SetActive(shown);
}

void OverlayUI::SetNotifyShown(bool shown) {
  if (engine::SceneObject* box = objNotify.get()) box->SetActive(shown);
}
