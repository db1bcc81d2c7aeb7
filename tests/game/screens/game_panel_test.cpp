#include "game/screens/game_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/text_ids.h"
#include "support/hud_fixture.h"

namespace {

using game_testing::HudFixture;
using Names = std::vector<std::string>;

struct SkillCase {
  const char* name;
  engine::Ref<engine::Button> GamePanel::*button;
  engine::Ref<engine::Text> GamePanel::*counter;
  void (UserData::*setStock)(int);
  int (UserData::*stock)() const;
  // Whether the skill's effect took place.
  std::function<bool(const HudFixture&)> used;
};

const std::vector<SkillCase>& Skills() {
  static const std::vector<SkillCase> skills = {
      {"heal", &GamePanel::btnSkill, &GamePanel::textNumberSkill, &UserData::SetTimeSkill, &UserData::TimeSkill,
       [](const HudFixture& f) { return f.session->isUsingSkill; }},
      {"ice bomb", &GamePanel::btnBombIceSkill, &GamePanel::textNumberBombIceSkill, &UserData::SetTimeBombIceSkill,
       &UserData::TimeBombIceSkill, [](const HudFixture& f) { return f.session->typeBombPlayer == TypeBomb::Ice; }},
      {"fire bomb", &GamePanel::btnBombFireSkill, &GamePanel::textNumberBombFireSkill, &UserData::SetTimeBombFireSkill,
       &UserData::TimeBombFireSkill, [](const HudFixture& f) { return f.session->typeBombPlayer == TypeBomb::Fire; }},
  };
  return skills;
}

struct GamePanelTest : HudFixture {
  // The panel's video events, in the order they were sent.
  Names VideoEvents() const { return analytics.NamesStartingWith("rad_gw_collect"); }
  // Long enough for a shown video to be watched, closed and paid.
  void WatchTheVideo() { Seconds(1.5); }

  // Member pointers are applied to references: this compiler's sanitizer
  // mis-checks `pointer->*member`.
  int Stock(const SkillCase& skill) const {
    const UserData& data = *user;
    return (data.*skill.stock)();
  }
  void SetStock(const SkillCase& skill, int value) {
    UserData& data = *user;
    (data.*skill.setStock)(value);
  }
  engine::Button& ButtonOf(const SkillCase& skill) const {
    const GamePanel& hud = *panel;
    return *(hud.*skill.button);
  }
  engine::Text& CounterOf(const SkillCase& skill) const {
    const GamePanel& hud = *panel;
    return *(hud.*skill.counter);
  }
};

// The heal button with its last one in stock: a tap uses it and the button
// turns to its video badge; once the heal has run its course, the next tap
// offers a video instead.
TEST_F(GamePanelTest, LastSkillInStockIsUsedThenTheButtonOffersAVideo) {
  user->SetTimeSkill(1);
  panel->SetUpNumberSkill();
  EXPECT_EQ(panel->textNumberSkill->text(), "1");
  health->SetUpValue(3);

  const int channel = sound->channel;
  Tap(*panel->btnSkill);
  EXPECT_EQ(ClicksSince(channel), 1);
  EXPECT_EQ(user->TimeSkill(), 0);
  EXPECT_EQ(health->GetValueCurrent(), 4);  // the heal skill ran
  EXPECT_TRUE(session->isUsingSkill);
  EXPECT_TRUE(Shown(panel->adsSkill.get()));
  EXPECT_FALSE(Shown(panel->textNumberSkill.get()));

  Seconds(1.2);
  ASSERT_FALSE(session->isUsingSkill);
  Tap(*panel->btnSkill);
  EXPECT_EQ(ads->rewardedShowRequests(), 1);
  EXPECT_EQ(VideoEvents(), Names{"rad_gw_collect_request"});
  EXPECT_EQ(analytics.Level("rad_gw_collect_request"), 0);
}

// A video watched while the level is being prepared pays one into the stock
// (there is nothing to use the skill on yet); one watched during play uses
// the skill at once and leaves the stock empty.
TEST_F(GamePanelTest, VideoPaysIntoTheStockWhilePreparingAndIsUsedAtOnceInPlay) {
  for (const SkillCase& skill : Skills()) {
    for (GAME_STATE state : {GAME_STATE::GAME_PREPARE, GAME_STATE::GAME_PLAY}) {
      const bool preparing = state == GAME_STATE::GAME_PREPARE;
      SCOPED_TRACE(std::string(skill.name) + (preparing ? " while preparing" : " in play"));
      session->game_State = state;
      session->typeBombPlayer = TypeBomb::Normal;
      SetStock(skill, 0);
      analytics.Clear();
      // The preparation holds the world still; the video plays on regardless.
      rt.clock().SetTimeScale(preparing ? 0.0f : 1.0f);

      Tap(ButtonOf(skill));
      WatchTheVideo();
      EXPECT_EQ(VideoEvents(), (Names{"rad_gw_collect_request", "rad_gw_collect_complete"}));
      EXPECT_EQ(Stock(skill), preparing ? 1 : 0);
      EXPECT_EQ(skill.used(*this), !preparing);
      if (preparing) {
        EXPECT_EQ(CounterOf(skill).text(), "1");
      }
      Seconds(1.2);  // let a heal run out before the next case
    }
  }
}

TEST_F(GamePanelTest, NoVideoToShowSendsOnlyTheFailEvent) {
  ads->behaviour.rewardedReady = false;
  user->SetTimeBombIceSkill(0);
  Tap(*panel->btnBombIceSkill);
  WatchTheVideo();
  EXPECT_EQ(VideoEvents(), (Names{"rad_gw_collect_request", "rad_gw_collect_fail"}));
  EXPECT_EQ(user->TimeBombIceSkill(), 0);
  EXPECT_EQ(session->typeBombPlayer, TypeBomb::Normal);
}

// Only the heal waits for its own effect to end; the bomb skills do not.
TEST_F(GamePanelTest, BombSkillsStillWorkWhileTheHealRuns) {
  session->isUsingSkill = true;
  for (const SkillCase& skill : Skills()) SetStock(skill, 2);

  Tap(*panel->btnSkill);
  EXPECT_EQ(user->TimeSkill(), 2);
  Tap(*panel->btnBombIceSkill);
  EXPECT_EQ(user->TimeBombIceSkill(), 1);
  EXPECT_EQ(session->typeBombPlayer, TypeBomb::Ice);
  Tap(*panel->btnBombFireSkill);
  EXPECT_EQ(user->TimeBombFireSkill(), 1);
  EXPECT_EQ(session->typeBombPlayer, TypeBomb::Fire);
  EXPECT_EQ(ads->rewardedShowRequests(), 0);
}

TEST_F(GamePanelTest, NoSkillButtonDoesAnythingWhileThePlayerHasNoHealth) {
  health->SetUpValue(0);
  for (int stock : {1, 0}) {
    SCOPED_TRACE(stock);
    for (const SkillCase& skill : Skills()) {
      SetStock(skill, stock);
      const int channel = sound->channel;
      Tap(ButtonOf(skill));
      EXPECT_EQ(ClicksSince(channel), 1) << skill.name;
      EXPECT_EQ(Stock(skill), stock) << skill.name;
      EXPECT_FALSE(skill.used(*this)) << skill.name;
    }
  }
  EXPECT_EQ(ads->rewardedShowRequests(), 0);
  EXPECT_TRUE(VideoEvents().empty());
}

// The panel subscribes on its first frame and fills its displays from the
// stored stocks (two of each to begin with).
TEST_F(GamePanelTest, FirstFrameSubscribesAndFillsTheStockDisplays) {
  for (const SkillCase& skill : Skills()) EXPECT_EQ(CounterOf(skill).text(), "2") << skill.name;
  EXPECT_FALSE(Shown(panel->adsBombFireSkill.get()));

  user->SetTimeBombIceSkill(0);
  user->SetTimeBombFireSkill(7);
  panel->SetUpNumberBombSkill();
  EXPECT_TRUE(Shown(panel->adsBombIceSkill.get()));
  EXPECT_FALSE(Shown(panel->textNumberBombIceSkill.get()));
  EXPECT_EQ(panel->textNumberBombFireSkill->text(), "7");

  // Heard through the session's bus.
  session->game_State = GAME_STATE::GAME_PLAY;
  session->GamePause();
  EXPECT_FALSE(Shown(panel->tapPanel.get()));
}

// A notice shows from the next frame of a running level.
TEST_F(GamePanelTest, SecondNoticeIsHiddenWhenTheFirstOnesTwoSecondsAreUp) {
  panel->ShowNotifyInGame(text_id::kBossFight);
  Frame();
  EXPECT_TRUE(Shown(panel->textNotify.get()));
  Seconds(1.0);
  panel->ShowNotifyInGame(text_id::kHintDodge);
  Frame();
  EXPECT_STREQ(panel->textNotify->text().c_str(), text_id::kHintDodge);
  Seconds(0.9);
  EXPECT_TRUE(Shown(panel->textNotify.get()));
  Seconds(0.2);
  EXPECT_FALSE(Shown(panel->textNotify.get()));
  // The second notice's own timer hides the line once more, and nothing else.
  panel->textNotify->sceneObject().SetActive(true);
  Seconds(1.0);
  EXPECT_FALSE(Shown(panel->textNotify.get()));
}

TEST_F(GamePanelTest, NoticeTimerFollowsGameTime) {
  panel->ShowNotifyInGame(text_id::kBossFight);
  Frame();
  rt.clock().SetTimeScale(0.0f);
  Seconds(3.0);
  EXPECT_TRUE(Shown(panel->textNotify.get()));
  rt.clock().SetTimeScale(1.0f);
  Seconds(2.1);
  EXPECT_FALSE(Shown(panel->textNotify.get()));
}

TEST_F(GamePanelTest, LevelCaptionCountsFromOneAndHidesWithTheSkillButtons) {
  user->SetCurrentLevel(9);
  panel->SetActiveTextLevel();
  EXPECT_EQ(panel->textLevel->text(), "Level 10");
  EXPECT_TRUE(Shown(panel->textLevel.get()));

  session->HideButtonSkill();
  EXPECT_FALSE(Shown(panel->textLevel.get()));
  EXPECT_FALSE(Shown(panel->btnSkill.get()));
  EXPECT_FALSE(Shown(panel->btnBombIceSkill.get()));
  EXPECT_FALSE(Shown(panel->btnBombFireSkill.get()));
}

TEST_F(GamePanelTest, EveryTenthLevelPlaysTheBossMusic) {
  const struct {
    int level;
    bool boss;
  } cases[] = {{0, false}, {8, false}, {9, true}, {10, false}, {19, true}, {29, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    user->SetCurrentLevel(c.level);
    panel->GamePrepare();
    EXPECT_EQ(music->audioSource->clip(), c.boss ? music->musicGameBoss : music->musicGame);
    EXPECT_TRUE(music->IsPlaying());
  }
}

TEST_F(GamePanelTest, LossFadesTheMusicOutAndOpensNoPopupOfItsOwn) {
  panel->GamePrepare();
  Seconds(1.0);
  ASSERT_GT(music->GetVolume(), 0.0f);
  session->game_State = GAME_STATE::GAME_PLAY;
  session->GameOver();
  EXPECT_FALSE(Shown(panel->tapPanel.get()));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.0f);
  EXPECT_EQ(opened[POPUP_NAME::GameWin], 0);
}

TEST_F(GamePanelTest, CompletionOpensTheWinPopup) {
  panel->GamePrepare();
  Seconds(1.0);
  session->game_State = GAME_STATE::GAME_PLAY;
  session->GameCompleted();
  EXPECT_EQ(opened[POPUP_NAME::GameWin], 1);
  EXPECT_FALSE(Shown(panel->tapPanel.get()));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.0f);
}

}  // namespace
