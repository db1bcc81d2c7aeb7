/*
 * Each button is wired with its own position, which the click handler uses to look up the language
 * to switch to.
 */
#include "game/screens/language_selection_popup.h"

#include "engine/core/log.h"
#include "framework/ui/screen_helpers.h"
#include "game/data/language_setting.h"
#include "game/screens/setting_popup.h"

void LanguageSelectionPopup::OnCreated() {
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  WireButton(btnClose, *this, &LanguageSelectionPopup::Close, "close");
  for (std::size_t i = 0; i < btnLanguages.size(); ++i) {
    WireButton(btnLanguages[i], *this, &LanguageSelectionPopup::OnLanguageClicked, i, "language");
  }
}

void LanguageSelectionPopup::OnLanguageClicked(std::size_t index) {
  // The bounds test runs first, so a button beyond the end of languages never indexes it; on
  // either failure the list stays open.
  if (index >= languages.size() || !language_setting::ChooseLanguage(runtime(), languages[index])) {
    engine::log::Warning("LanguageSelectionPopup: a language button with no language of the game");
    return;
  }
  if (SettingPopup* settings = SettingPopup::instance()) settings->ShowLanguage();
  Close();
}
