/*
 * Switches the notice, the loading caption and the black layer on and off; ShowOverlay and
 * OnBtnClose keep the three in step.
 */
#include "game/screens/overlay_ui.h"

#include "engine/scene/scene_object.h"
#include "framework/ui/screen_helpers.h"

void OverlayUI::OnFirstFrame() { WireButton(btnClose, *this, &OverlayUI::OnBtnClose, "notice close"); }

void OverlayUI::ShowOverlay(const std::string& content, bool isNotify) {
  SetLoadingShown(false);
  SetNotifyShown(false);
  if (isNotify) {
    ShowNotify(content);
  } else {
    ShowLoading();
  }
  if (engine::Image* black = imgBlack.get()) black->SetEnabled(true);
}

// Leaves the black layer and the loading caption as they are; ShowOverlay handles those around
// this call.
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

// Judged by the black layer alone: an overlay without imgBlack reports false even while its notice
// is up.
bool OverlayUI::IsShown() const {
  const engine::Image* black = imgBlack.get();
  return black && black->IsActiveAndEnabled();
}

void OverlayUI::SetLoadingShown(bool shown) { SetShown(textLoading, shown); }

void OverlayUI::SetNotifyShown(bool shown) { SetShown(objNotify, shown); }
