#pragma once

#include "content/item_catalogue.h"
#include "content/remote_config_tables.h"
#include "content/scenes.h"
#include "engine/runtime/runtime.h"
#include "framework/keep_across_scenes.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "platform/settings/deployment.h"

// What the start scene puts in place before a level can load, for benchmarks
// that open the game scene directly: the managers that survive scene loads
// (stored data, the catalogue, the built-in remote configuration with its
// level table) and every scene and template registered.
inline void AddGameManagers(engine::Runtime& rt) {
  {
    engine::ConstructionScope scope(rt);
    engine::SceneObject& root = rt.CreateObject("Managers");
    root.AddComponent<KeepAcrossScenes>();
    engine::SceneObject& data = rt.CreateObject("DataManager", &root);
    auto& dataManager = data.AddComponent<DataManager>();
    dataManager.userData = &data.AddComponent<UserData>();
    dataManager.globalData = &data.AddComponent<GlobalData>();
    content::FillCatalogue(rt.CreateObject("GlobalConfig", &root).AddComponent<GlobalConfig>());
    auto& config = rt.CreateObject("RemoteConfig", &root).AddComponent<RemoteConfig>();
    content::SetBuiltInRemoteConfig(config, platform::Deployment::Of(rt).settings);
  }
  RemoteConfig::Instance().LoadLevelEnemy();
  content::RegisterContent(rt);
}
