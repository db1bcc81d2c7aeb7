/*
 * Gives the player's progress, balance, counters and flags as typed accessors over the preference
 * store. Each getter and setter goes through the stored helpers with a key from USER_DATA, and no
 * value is kept in the object. A setter's effect is therefore visible to the next read through any
 * UserData on the same runtime, and a caller can wrap several setters in one PreferenceGroup, as
 * the reward payer does.
 */
#include "game/data/user_data.h"

#include "engine/runtime/runtime.h"
#include "game/data/stored_values.h"
#include "game/data/user_data_constants.h"

namespace {
// Looked up through the runtime on each call, so the object must be attached to a runtime before
// any accessor is used.
engine::PreferenceStore& Prefs(const UserData& d) { return d.runtime().prefs(); }
}  // namespace

int UserData::Currency() const { return stored::GetInt(Prefs(*this), USER_DATA::Currency, 0); }
// Stores the value as given, with no range check; callers that add to the balance must guard
// against overflow themselves, as OwedRewardPayer does with SaturatingAdd.
void UserData::SetCurrency(int v) { stored::SetInt(Prefs(*this), USER_DATA::Currency, v); }
// Zero-based: a new player reads 0, which ShownLevel presents as 1.
int UserData::CurrentLevel() const { return stored::GetInt(Prefs(*this), USER_DATA::CurrentLevel, 0); }
void UserData::SetCurrentLevel(int v) { stored::SetInt(Prefs(*this), USER_DATA::CurrentLevel, v); }
int UserData::ClearedLevel() const { return stored::GetInt(Prefs(*this), USER_DATA::ClearedLevel, 0); }
void UserData::SetClearedLevel(int v) { stored::SetInt(Prefs(*this), USER_DATA::ClearedLevel, v); }
// Progress toward the next item; nothing here resets it, so whoever raises it to 100 must also set
// it back to 0.
int UserData::UnlockReward() const { return stored::GetInt(Prefs(*this), USER_DATA::UnlockReward, 0); }
void UserData::SetUnlockReward(int v) { stored::SetInt(Prefs(*this), USER_DATA::UnlockReward, v); }
int UserData::TimeSawReward() const { return stored::GetInt(Prefs(*this), USER_DATA::TimeSawReward, 0); }
void UserData::SetTimeSawReward(int v) { stored::SetInt(Prefs(*this), USER_DATA::TimeSawReward, v); }
// An absent key reads as 2, so a new player starts with two; once 0 is stored, it reads as 0 and
// the default no longer applies.
int UserData::TimeSkill() const { return stored::GetInt(Prefs(*this), USER_DATA::TimeSkill, 2); }
void UserData::SetTimeSkill(int v) { stored::SetInt(Prefs(*this), USER_DATA::TimeSkill, v); }
int UserData::TimeBombIceSkill() const { return stored::GetInt(Prefs(*this), USER_DATA::TimeBombIceSkill, 2); }
void UserData::SetTimeBombIceSkill(int v) { stored::SetInt(Prefs(*this), USER_DATA::TimeBombIceSkill, v); }
int UserData::TimeBombFireSkill() const { return stored::GetInt(Prefs(*this), USER_DATA::TimeBombFireSkill, 2); }
void UserData::SetTimeBombFireSkill(int v) { stored::SetInt(Prefs(*this), USER_DATA::TimeBombFireSkill, v); }
int UserData::CurrentBG() const { return stored::GetInt(Prefs(*this), USER_DATA::CurrentBG, 0); }
// Values above 3 start over at 0, so a caller can pass the current value plus one: 2 becomes 3,
// and 4 becomes 0.
void UserData::SetCurrentBG(int v) { stored::SetInt(Prefs(*this), USER_DATA::CurrentBG, v <= 3 ? v : 0); }
int UserData::CurrentFLoor() const { return stored::GetInt(Prefs(*this), USER_DATA::CurrentFLoor, 0); }
void UserData::SetCurrentFLoor(int v) { stored::SetInt(Prefs(*this), USER_DATA::CurrentFLoor, v <= 0 ? v : 0); }
int UserData::TimeBlade() const { return stored::GetInt(Prefs(*this), USER_DATA::TimeBlade, 2); }
void UserData::SetTimeBlade(int v) { stored::SetInt(Prefs(*this), USER_DATA::TimeBlade, v); }
int UserData::TimeSuggestJumpHead() const { return stored::GetInt(Prefs(*this), USER_DATA::TimeSuggestJumpHead, 2); }
void UserData::SetTimeSuggestJumpHead(int v) { stored::SetInt(Prefs(*this), USER_DATA::TimeSuggestJumpHead, v); }
// Reads false until the flag is set, and also for any stored integer other than 1.
bool UserData::Tuto1() const { return stored::GetBool(Prefs(*this), USER_DATA::Tuto1, false); }
void UserData::SetTuto1(bool v) { stored::SetBool(Prefs(*this), USER_DATA::Tuto1, v); }
bool UserData::Tuto2() const { return stored::GetBool(Prefs(*this), USER_DATA::Tuto2, false); }
void UserData::SetTuto2(bool v) { stored::SetBool(Prefs(*this), USER_DATA::Tuto2, v); }
bool UserData::FirstLevelHintShown() const {
  return stored::GetBool(Prefs(*this), USER_DATA::FirstLevelHintShown, false);
}
void UserData::SetFirstLevelHintShown(bool v) { stored::SetBool(Prefs(*this), USER_DATA::FirstLevelHintShown, v); }
