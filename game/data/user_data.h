#pragma once

#include "engine/scene/script_component.h"

// The player's progress, currency and counters: a typed view on the
// preference store with no state of its own. Each property is a getter (its
// name) and a setter (Set + its name); the setter writes the key at once.
class UserData : public engine::ScriptComponent {
 public:
  int Currency() const;
  void SetCurrency(int value);
  // Zero-based index of the level to play next (shown as this + 1).
  int CurrentLevel() const;
  void SetCurrentLevel(int value);
  int ClearedLevel() const;
  void SetClearedLevel(int value);
  int UnlockReward() const;
  void SetUnlockReward(int value);
  int TimeSawReward() const;
  void SetTimeSawReward(int value);
  int TimeSkill() const;
  void SetTimeSkill(int value);
  int TimeBombIceSkill() const;
  void SetTimeBombIceSkill(int value);
  int TimeBombFireSkill() const;
  void SetTimeBombFireSkill(int value);
  // Background index: values above 3 are stored as 0, so it cycles 0..3.
  int CurrentBG() const;
  void SetCurrentBG(int value);
  // Floor index: values above 0 are stored as 0, so it stays 0.
  int CurrentFLoor() const;
  void SetCurrentFLoor(int value);
  int TimeBlade() const;
  void SetTimeBlade(int value);
  int TimeSuggestJumpHead() const;
  void SetTimeSuggestJumpHead(int value);
  bool Tuto1() const;
  void SetTuto1(bool value);
  bool Tuto2() const;
  void SetTuto2(bool value);
  // Set once the first level's captions have been followed to the first throw.
  bool FirstLevelHintShown() const;
  void SetFirstLevelHintShown(bool value);
};
