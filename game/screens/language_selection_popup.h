#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "framework/ui/popup_ui.h"

// The list of the game's languages ("LanguageSelection"), opened from the
// settings' language row: one button per language, each named in its own
// language. A tap switches every caption to that language at once, stores the
// choice and closes the list.
class LanguageSelectionPopup : public ZKSDK::UI::PopupUI<LanguageSelectionPopup> {
 public:
  // The languages' buttons and, at the same index, the tags they choose.
  std::vector<engine::Ref<engine::Button>> btnLanguages;
  std::vector<std::string> languages;
  engine::Ref<engine::Button> btnClose;

  // Uses and stores languages[index], then closes.
  void OnLanguageClicked(std::size_t index);

 protected:
  void OnCreated() override;
};
