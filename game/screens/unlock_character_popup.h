#pragma once

#include "framework/ui/popup_ui.h"

// A popup whose layout the popup base drives entirely ("UnlockCharacterPopup"):
// it shows, animates and closes, and adds nothing of its own. Nothing in the
// game opens it; its template is there for whoever wants it.
class UnlockCharacterPopup : public ZKSDK::UI::PopupUI<UnlockCharacterPopup> {};
