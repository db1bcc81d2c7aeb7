#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/text/string_table.h"
#include "game/data/data_manager.h"
#include "game/screens/screen_hooks.h"
#include "game/services/framework_hooks.h"

namespace game_testing {

// The captions with values the screens write, as English has them (the game's
// own tables are content, above what these tests link).
inline engine::StringTable CaptionsWithValues() {
  engine::StringTable table;
  EXPECT_TRUE(engine::StringTable::Decode(
      R"({"language": "en", "name": "English", "englishName": "English", "digitGroup": ",",
          "texts": {"common.level": "Level {0}", "common.amount": "+{0}"}})",
      "test", table));
  return table;
}

// A runtime with the persistent data manager wired as the start scene wires
// it, the game's hooks installed as at start-up, and English captions.
struct DataFixture : ::testing::Test {
  engine::Runtime rt;
  UserData* user = nullptr;
  GlobalData* global = nullptr;

  DataFixture() {
    rt.localization().Add(CaptionsWithValues());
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
