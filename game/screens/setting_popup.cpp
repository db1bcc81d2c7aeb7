/*
 * Runs the settings popup from the stored settings: creation wires the buttons and fills the
 * sprites and captions, and a click on a setting stores the new value before its row is redrawn.
 * The other rows open a link or the language popup and change nothing here. Leaving happens in two
 * stages, Close when it is asked for and OnAnimationCloseFinish once the animation has ended.
 */
#include "game/screens/setting_popup.h"

#include "engine/runtime/runtime.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/screen_helpers.h"
#include "framework/ui/ui_helper.h"
#include "game/data/data_manager.h"
#include "game/data/text_ids.h"
#include "game/screens/home_panel.h"
#include "game/screens/top_ui.h"
#include "game/services/app_helper.h"
#include "game/services/sound_manager.h"

void SettingPopup::OnCreated() {
  PopupUI::OnCreated();
  // The base step can leave this object marked for destruction; a popup on its way out is neither
  // wired nor filled.
  if (destroyRequested()) return;
  WireButton(btnClose, *this, &SettingPopup::Close, "close");
  WireButton(btnPolicy, *this, &SettingPopup::OnButtonPolicyClicked, "privacy policy");
  WireButton(btnSupport, *this, &SettingPopup::OnButtonSupportClicked, "support");
  WireButton(btnRateUs, *this, &SettingPopup::OnButtonRateUsClicked, "rate us");
  WireButton(btnCalmer, *this, &SettingPopup::OnButtonCalmerClicked, "calmer mode");
  WireButton(btnLanguage, *this, &SettingPopup::OnButtonLanguageClicked, "language");
  WireToggles(*this);
  ShowToggles();
  ShowCalmer();
  ShowLanguage();
}

void SettingPopup::OnButtonLanguageClicked() {
  SoundManager::Instance().PlayGameButton();
  ZKSDK::UI::UIHelper::ShowPopUp(CONFIG_POPUP::LANGUAGESELECTION);
}

void SettingPopup::ShowLanguage() {
  // Each language is named in its own words, so the name is no caption of
  // the table in use.
  if (engine::Text* text = textLanguage.get()) text->SetText(runtime().localization().current().name());
}

void SettingPopup::WillShowContent() {
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, false);
}

// The figure returns as soon as the close is asked for, ahead of the top bar's button. A scene
// without a home panel skips that step.
void SettingPopup::Close() {
  PopupUI::Close();
  if (HomePanel::Exists()) HomePanel::Instance().SetOnModel();
}

void SettingPopup::OnAnimationCloseFinish() {
  // The base step may destroy the popup, but only at the end of the frame.
  PopupUI::OnAnimationCloseFinish();
  // Settings on, pause off: the popup gives back the home scene's pair of buttons, not the game's.
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(true, false);
}

// No click: it would play, or not, in the setting being left.
void SettingPopup::OnButtonMusicClicked() { ToggleSound(); }

void SettingPopup::OnButtonVibrateClicked() {
  SoundManager::Instance().PlayGameButton();
  ToggleVibration();
}

void SettingPopup::OnButtonPolicyClicked() {
  SoundManager::Instance().PlayGameButton();
  AppHelper::GoToPolicyLink();
}

void SettingPopup::OnButtonSupportClicked() {
  SoundManager::Instance().PlayGameButton();
  AppHelper::SendEmail();
}

void SettingPopup::OnButtonCalmerClicked() {
  SoundManager::Instance().PlayGameButton();
  GlobalData& settings = DataManager::Global();
  // Store first, then ShowCalmer: it reads the setting back, so the other order would caption the
  // old state.
  settings.SetIsCalmerMode(!settings.IsCalmerMode());
  ShowCalmer();
}

void SettingPopup::ShowCalmer() const {
  if (engine::Text* text = txtCalmer.get()) {
    text->SetTextId(DataManager::Global().IsCalmerMode() ? text_id::kCalmerOn : text_id::kCalmerOff);
  }
}

void SettingPopup::OnButtonRateUsClicked() {
  SoundManager::Instance().PlayGameButton();
  AppHelper::GoToStorePage();
}
