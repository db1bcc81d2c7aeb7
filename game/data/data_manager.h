#pragma once

#include "engine/core/ref.h"
#include "framework/singleton/zk_singletons.h"
#include "game/data/global_data.h"
#include "game/data/user_data.h"

// The one way to the player's stored values: DataManager::Instance().userData
// and .globalData. Both views are wired in the start scene; DataManager creates
// nothing itself.
class DataManager : public ZKSDK::Singleton::ZK_PersistentSingleton<DataManager> {
 public:
  engine::Ref<UserData> userData;
  engine::Ref<GlobalData> globalData;

  // The views, which the scene must have wired.
  static UserData& User() { return *Instance().userData; }
  static GlobalData& Global() { return *Instance().globalData; }
};

// Whether the settings' calmer mode is on: what the effects read at each
// show. Off where the views are not wired (a scene built alone).
inline bool CalmerModeOn() {
  if (!DataManager::Exists()) return false;
  const GlobalData* settings = DataManager::Instance().globalData.get();
  return settings && settings->IsCalmerMode();
}
