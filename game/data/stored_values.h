#pragma once

#include <string_view>

#include "engine/prefs/preference_store.h"

// Reads and writes of the player's stored values. Every value is a 32-bit
// integer in the preference store; a boolean reads true only when the stored
// integer is exactly 1 and writes 1 or 0. Nothing is cached: every read goes to
// the store, so a value is the same wherever it is read.
namespace stored {

inline int GetInt(engine::PreferenceStore& prefs, std::string_view key, int defaultValue) {
  return prefs.GetInt(key, defaultValue);
}
inline void SetInt(engine::PreferenceStore& prefs, std::string_view key, int value) { prefs.SetInt(key, value); }
inline bool GetBool(engine::PreferenceStore& prefs, std::string_view key, bool defaultValue) {
  return prefs.GetInt(key, defaultValue ? 1 : 0) == 1;
}
inline void SetBool(engine::PreferenceStore& prefs, std::string_view key, bool value) {
  prefs.SetInt(key, value ? 1 : 0);
}

}  // namespace stored
