/*
 * Maps each device setting to one key of the preference store. Nothing is cached: a getter reads
 * the store on each call, so a change shows at the next read. The last argument of each GetBool is
 * the setting's default.
 */
#include "game/data/global_data.h"

#include "engine/runtime/runtime.h"
#include "game/data/stored_values.h"
#include "game/data/user_data_constants.h"

namespace {
// Takes a const view because the getters are const; the store it returns can still be written,
// which the setters rely on.
engine::PreferenceStore& Prefs(const GlobalData& d) { return d.runtime().prefs(); }
}  // namespace

bool GlobalData::IsAdmin() const { return stored::GetBool(Prefs(*this), GLOBAL_DATA::IsAdmin, false); }
void GlobalData::SetIsAdmin(bool v) { stored::SetBool(Prefs(*this), GLOBAL_DATA::IsAdmin, v); }
bool GlobalData::IsFirstOpen() const { return stored::GetBool(Prefs(*this), GLOBAL_DATA::IsFirstOpen, false); }
void GlobalData::SetIsFirstOpen(bool v) { stored::SetBool(Prefs(*this), GLOBAL_DATA::IsFirstOpen, v); }
// Sound and vibration default to true, unlike the other settings here, so a new player starts with
// both on.
bool GlobalData::IsSoundOn() const { return stored::GetBool(Prefs(*this), GLOBAL_DATA::IsSoundOn, true); }
void GlobalData::SetIsSoundOn(bool v) { stored::SetBool(Prefs(*this), GLOBAL_DATA::IsSoundOn, v); }
bool GlobalData::IsVibrate() const { return stored::GetBool(Prefs(*this), GLOBAL_DATA::IsVibrate, true); }
void GlobalData::SetIsVibrate(bool v) { stored::SetBool(Prefs(*this), GLOBAL_DATA::IsVibrate, v); }
bool GlobalData::IsCalmerMode() const { return stored::GetBool(Prefs(*this), GLOBAL_DATA::IsCalmerMode, false); }
void GlobalData::SetIsCalmerMode(bool v) { stored::SetBool(Prefs(*this), GLOBAL_DATA::IsCalmerMode, v); }
bool GlobalData::IsSetupNotification() const {
  return stored::GetBool(Prefs(*this), GLOBAL_DATA::IsSetupNotification, false);
}
void GlobalData::SetIsSetupNotification(bool v) { stored::SetBool(Prefs(*this), GLOBAL_DATA::IsSetupNotification, v); }
