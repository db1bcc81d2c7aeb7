#pragma once

#include <string>

namespace engine {
class Joystick;
}

// What the level asks of its HUD: the session's forwarders (OnGameManager::
// GetJoystick, ShowNotifyInGame, HideButtonSkill, ShowTextLevel,
// SetUpNumberBombSkill) pass these on for the actors and the popups. The HUD
// is a screen, and the screens lie above the session, so the session knows it
// only by this contract; GamePanel fulfils it, and reaches the session's state
// changes as a subscriber.
class IGameHud {
 public:
  // The on-screen joystick the player walks with; null without one.
  virtual engine::Joystick* GetJoystick() const = 0;
  // Shows `content` as a notice for a moment.
  virtual void ShowNotifyInGame(const char* textId) = 0;
  // Hides the skill buttons and the level caption.
  virtual void HideButtonSkill() = 0;
  // Shows the level caption.
  virtual void SetActiveTextLevel() = 0;
  // Refreshes the stock counters of the ice and fire bomb skills.
  virtual void SetUpNumberBombSkill() = 0;

 protected:
  ~IGameHud() = default;
};
