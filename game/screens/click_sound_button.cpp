/*
 * Wires the button at creation; a tap plays the click sound, or nothing while no SoundManager
 * exists.
 */
#include "game/screens/click_sound_button.h"

#include "framework/ui/screen_helpers.h"
#include "game/services/sound_manager.h"

void ClickSoundButton::OnCreated() { WireButton(button, *this, &ClickSoundButton::OnButtonClicked, "tap"); }

void ClickSoundButton::OnButtonClicked() {
  if (SoundManager::Exists()) SoundManager::Instance().PlayGameButton();
}
