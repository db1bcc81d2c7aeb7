/*
 * Checks the saved user and global settings against the preference store beneath them. Values go
 * in through the setters or straight into the store and are read back from the other side, which
 * pins the defaults, the stored form and the keys.
 */
#include <gtest/gtest.h>

#include "game/data/user_data_constants.h"
#include "support/data_fixture.h"

namespace {

using game_testing::DataFixture;

TEST_F(DataFixture, AFreshInstallReadsTheDefaults) {
  UserData& u = DataManager::User();
  GlobalData& g = DataManager::Global();
  EXPECT_EQ(u.Currency(), 0);
  EXPECT_EQ(u.CurrentLevel(), 0);
  EXPECT_EQ(u.TimeSkill(), 2);
  EXPECT_EQ(u.TimeBombIceSkill(), 2);
  EXPECT_EQ(u.TimeBombFireSkill(), 2);
  EXPECT_TRUE(g.IsSoundOn());
  EXPECT_TRUE(g.IsVibrate());
  EXPECT_FALSE(g.IsAdmin());
  EXPECT_FALSE(g.IsSetupNotification());
}

TEST_F(DataFixture, WriteRulesWrapTheArenaIndices) {
  struct Case {
    bool background;  // else the floor
    int write;
    int stored;
  };
  // A background of 3 is kept and 4 wraps to 0; a floor of 1 already wraps to 0.
  const Case cases[] = {{true, 3, 3}, {true, 4, 0}, {false, 0, 0}, {false, 1, 0}};
  for (const Case& c : cases) {
    if (c.background) {
      user->SetCurrentBG(c.write);
    } else {
      user->SetCurrentFLoor(c.write);
    }
    const char* key = c.background ? USER_DATA::CurrentBG : USER_DATA::CurrentFLoor;
    // The fallback of -99 keeps a missing key from passing as a stored 0.
    EXPECT_EQ(rt.prefs().GetInt(key, -99), c.stored) << key << " <- " << c.write;
  }
}

TEST_F(DataFixture, BooleansReadTrueOnlyForOne) {
  // Sound defaults to on, so reading false proves that the stored 2 was used.
  rt.prefs().SetInt(GLOBAL_DATA::IsSoundOn, 2);
  EXPECT_FALSE(global->IsSoundOn());
  global->SetIsSoundOn(true);
  EXPECT_EQ(rt.prefs().GetInt(GLOBAL_DATA::IsSoundOn, -1), 1);
  global->SetIsAdmin(false);
  EXPECT_EQ(rt.prefs().GetInt(GLOBAL_DATA::IsAdmin, -1), 0);
}

TEST_F(DataFixture, ReadsSeeAWriteFromAnywhereAtOnce) {
  user->SetCurrency(120);
  rt.prefs().SetInt(USER_DATA::Currency, 170);  // another screen writing the store directly
  EXPECT_EQ(DataManager::User().Currency(), 170);
  EXPECT_EQ(rt.prefs().GetInt(USER_DATA::TimeSawReward, -1), -1);
  user->SetTimeSawReward(1);
  // The key is spelled out because it differs from the setter's name; changing it would orphan
  // values already saved.
  EXPECT_EQ(rt.prefs().GetInt("TimeSawAds", -1), 1);
}

}  // namespace
