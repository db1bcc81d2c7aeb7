/*
 * Saves, reads and removes the records of rewards won but not yet paid. One key of each record
 * doubles as its presence mark, so Find looks at that key alone before reading the rest. Store and
 * Clear open a PreferenceGroup so that a record's keys change together.
 */
#include "game/data/owed_reward.h"

#include "engine/prefs/preference_store.h"

std::optional<OwedLevelReward> OwedLevelReward::Find(const engine::PreferenceStore& prefs) {
  // The mark is tested by presence, not value, because level index 0 is a valid record.
  if (!prefs.HasKey(kLevelKey)) return std::nullopt;
  OwedLevelReward owed;
  owed.level = prefs.GetInt(kLevelKey);
  owed.coins = prefs.GetInt(kCoinsKey);
  owed.plain = prefs.GetInt(kPlainKey);
  owed.multiplied = prefs.GetInt(kMultipliedKey);
  owed.progressStep = prefs.GetInt(kProgressKey);
  return owed;
}

void OwedLevelReward::Store(engine::PreferenceStore& prefs) const {
  engine::PreferenceGroup together(prefs);
  prefs.SetInt(kCoinsKey, coins);
  prefs.SetInt(kPlainKey, plain);
  prefs.SetInt(kMultipliedKey, multiplied);
  prefs.SetInt(kProgressKey, progressStep);
  prefs.SetInt(kLevelKey, level);
}

void OwedLevelReward::Clear(engine::PreferenceStore& prefs) {
  engine::PreferenceGroup together(prefs);
  for (const char* key : {kLevelKey, kCoinsKey, kPlainKey, kMultipliedKey, kProgressKey}) prefs.DeleteKey(key);
}

std::optional<OwedSpinPrize> OwedSpinPrize::Find(const engine::PreferenceStore& prefs) {
  if (!prefs.HasKey(kCoinsKey)) return std::nullopt;
  OwedSpinPrize owed;
  owed.coins = prefs.GetInt(kCoinsKey);
  // A missing skin key must read as -1, since 0 is a valid skin id.
  owed.skin = prefs.GetInt(kSkinKey, -1);
  return owed;
}

void OwedSpinPrize::Store(engine::PreferenceStore& prefs) const {
  engine::PreferenceGroup together(prefs);
  prefs.SetInt(kSkinKey, skin);
  prefs.SetInt(kCoinsKey, coins);
}

void OwedSpinPrize::Clear(engine::PreferenceStore& prefs) {
  engine::PreferenceGroup together(prefs);
  prefs.DeleteKey(kCoinsKey);
  prefs.DeleteKey(kSkinKey);
}
