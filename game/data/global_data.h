#pragma once

#include "engine/scene/script_component.h"

// The device settings: a typed view on the preference store with no state of
// its own. Booleans read true only when the stored integer is exactly 1.
class GlobalData : public engine::ScriptComponent {
 public:
  bool IsAdmin() const;
  void SetIsAdmin(bool value);
  bool IsFirstOpen() const;
  void SetIsFirstOpen(bool value);
  // Music and sound effects together.
  bool IsSoundOn() const;
  void SetIsSoundOn(bool value);
  bool IsVibrate() const;
  void SetIsVibrate(bool value);
  // Off by default.
  bool IsCalmerMode() const;
  void SetIsCalmerMode(bool value);
  // The reminder notifications have been scheduled once.
  bool IsSetupNotification() const;
  void SetIsSetupNotification(bool value);
};
