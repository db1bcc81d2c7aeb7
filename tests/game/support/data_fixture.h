#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/data/data_manager.h"
#include "game/screens/screen_hooks.h"
#include "game/services/framework_hooks.h"

namespace game_testing {

// A runtime with the persistent data manager wired as the start scene wires
// it, and the game's hooks installed as at start-up.
struct DataFixture : ::testing::Test {
  engine::Runtime rt;
  UserData* user = nullptr;
  GlobalData* global = nullptr;

  DataFixture() {
    InstallFrameworkHooks(rt);
    InstallScreenHooks(rt);
    engine::ConstructionScope scope(rt);
    engine::SceneObject& o = rt.CreateObject("DataManager");
    auto& manager = o.AddComponent<DataManager>();
    user = &o.AddComponent<UserData>();
    global = &o.AddComponent<GlobalData>();
    manager.userData = user;
    manager.globalData = global;
  }
};

}  // namespace game_testing
