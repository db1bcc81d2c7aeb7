// The end of a level as a player meets it: the win popup with its rewards and
// unlock bar, the lucky spin after every fifth win, the lose popup, each made
// from its template in the real game scene and answered through its buttons
// with pointer taps, and the loop that leads on into the next level or home.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "content/scenes.h"
#include "content/ui_style.h"
#include "engine/animation/animation_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "framework/audio/music_player.h"
#include "game/actors/player_modelling.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "game/data/owed_reward.h"
#include "game/data/user_data_constants.h"
#include "game/screens/game_lose_popup.h"
#include "game/screens/game_win_popup.h"
#include "game/screens/home_panel.h"
#include "game/screens/jp_choice.h"
#include "game/screens/loading_panel.h"
#include "game/screens/lucky_spin_popup.h"
#include "game/screens/scene_changes.h"
#include "game/services/analytic_helper.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "support/ui_taps.h"
#include "support/whole_game.h"

namespace {

using content_testing::CoveredByNoVideo;
using content_testing::TapOn;
using engine::LogLevel;
constexpr std::int32_t kMaxAmount = std::numeric_limits<std::int32_t>::max();

struct LevelEnd : content_testing::WholeGame {
  platform::SimulatedAdNetwork* ads = nullptr;

  LevelEnd() {
    content::RegisterContent(rt);
    EXPECT_TRUE(rt.scenes().Load(content::kStartScene));
    ads = platform::SimulatedAdNetwork::Of(rt);
    // Short ads: an interstitial is over about 1.1 s after it is shown.
    ads->behaviour.watchSeconds = 0.1;
  }

  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i) Frame();
  }

  UserData& User() { return DataManager::User(); }
  OnGameManager& Session() { return OnGameManager::Instance(); }
  RewardUnlockData& Table() { return RemoteConfig::Instance().rewardUnlockData; }
  GlobalConfig& Catalogue() { return GlobalConfig::Instance(); }
  bool SceneSettled() { return LoadingPanel::Exists() && !LoadingPanel::Instance().IsChangingScene(); }

  // Level `index` loaded through the loading screen, prepared and started
  // with the loadout's free choice; false if it never got there.
  bool StartLevel(int index) {
    // From the home screen the first time, from the level before after that.
    if (!Until([&] { return rt.scenes().activeScene() != content::kStartScene && SceneSettled(); })) return false;
    const engine::Ref<const OnGameManager> before(OnGameManager::Exists() ? &Session() : nullptr);
    User().SetCurrentLevel(index);
    rt.clock().SetTimeScale(1.0f);  // a level left frozen at its loadout would hold the change
    scene_changes::GotoGame();
    if (!PreparedLevel(before)) return false;
    OnGameManager& session = Session();
    session.typeBombPlayer = TypeBomb::Normal;
    session.amountBombPlayer = 1;
    session.SetPositionBomb();
    rt.clock().SetTimeScale(1.0f);
    Frame();
    return true;
  }
  // Waits for a new level's session, prepared and waiting for the loadout.
  // `before` is held as a Ref: a new session may be built where the old one's
  // memory was.
  bool PreparedLevel(engine::Ref<const OnGameManager> before = nullptr) {
    return Until([&] {
      return OnGameManager::Exists() && &Session() != before.get() && Session().isLoaded && Session().IsPreparing() &&
             rt.clock().timeScale() == 0.0f && SceneSettled();
    });
  }

  GameWinPopup* Win() { return GameWinPopup::instance(); }
  GameLosePopup* Lose() { return GameLosePopup::instance(); }
  LuckySpinPopup* Spin() { return LuckySpinPopup::instance(); }

  // Wins the running level with the level's own currency C = `levelCurrency`
  // and waits until the win popup's buttons answer.
  GameWinPopup& WinLevel(int levelCurrency = 0) {
    Session().CurrencyOnGame = levelCurrency;
    Session().GameCompleted();
    Frame();
    EXPECT_NE(Win(), nullptr) << "no win popup";
    EXPECT_TRUE(Until([&] { return Win() && Win()->isReady && !ads->showing(); })) << "the win popup never got ready";
    return *Win();
  }

  // A finger's tap on the button's centre, which must reach the button (not
  // something drawn over it); latched in the next frame.
  void Tap(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button) << "no button";
    const auto corners = engine::RectTransform::Of(button->sceneObject()).WorldCorners();
    const engine::Vec2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    const engine::Graphic* hit = engine::UiSystem::Of(rt).RaycastTopmost(centre);
    bool onButton = false;
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
      onButton = onButton || t == &button->transform();
    }
    EXPECT_TRUE(onButton) << button->sceneObject().name() << " is covered or not drawn";
    engine::Input& input = engine::Input::Of(rt);
    input.PressPointer(3, centre);
    input.ReleasePointer(3, centre);
    Frame();
  }
  // A second tap that lands before whatever the first one brought up (the
  // ad overlay, the loading screen) covers the button.
  void QuickTap(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button) << "no button";
    button->onClick.Invoke();
  }

  // How often the analytics event `name` was sent (or is still queued).
  int EventCount(const std::string& name) {
    int count = 0;
    for (const auto& queued : AnalyticHelper::queueData()) count += queued.first == name ? 1 : 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
      if (entry.path().extension() != ".jsonl") continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        count += line.find("\"" + name + "\"") != std::string::npos ? 1 : 0;
      }
    }
    return count;
  }

  // Wins level index 4 with the level's currency C, takes Next and waits for
  // the lucky spin to have grown in.
  LuckySpinPopup& OpenSpin(int levelCurrency) {
    EXPECT_TRUE(StartLevel(4));
    Tap(WinLevel(levelCurrency).btnNext);
    EXPECT_TRUE(Until([&] { return Spin() != nullptr; }, 4.0));
    Seconds(0.5);
    return *Spin();
  }

  // The part named `name` under `root`, at any depth, or nullptr.
  static const engine::Transform* Part(const engine::SceneObject& root, const std::string& name) {
    for (const engine::Transform* child : root.transform().children()) {
      if (child->sceneObject().name() == name) return child;
      if (const engine::Transform* found = Part(child->sceneObject(), name)) return found;
    }
    return nullptr;
  }

  // Sound effects started so far (one-shots on the sound manager's sources).
  int SoundsPlayed() {
    int n = 0;
    for (const auto& channel : SoundManager::Instance().chanels) n += channel ? channel->oneShotCount() : 0;
    return n;
  }

  // A seed whose first draw below `total` is `r`, so that the wheel's draw
  // can be chosen.
  static std::uint64_t SeedDrawing(int r, int total) {
    for (std::uint64_t seed = 1;; ++seed) {
      engine::Random random(seed);
      if (random.Below(total) == r) return seed;
    }
  }
};

// The reward labels show C + B and M x (C + B). Next pays the plain amount
// once (a second tap, and the claim afterwards, do nothing), and the claim
// video the multiplied one; either then leads into the next level.
TEST_F(LevelEnd, TheLabelsShowThePlainAndMultipliedRewardsAndTheButtonsPayThem) {
  struct Case {
    int levelCurrency;
    const char* plain;
    const char* multiplied;
    bool byVideo;
    int paid;
  };
  const Case cases[] = {{0, "+50", "+150", false, 50}, {120, "+170", "+510", true, 510}};
  int level = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    ASSERT_TRUE(StartLevel(level));
    Table() = {20, 3, 50};
    GameWinPopup& popup = WinLevel(c.levelCurrency);
    EXPECT_EQ(popup.textCurrency->text(), c.plain);
    EXPECT_EQ(popup.textValueMutipliCurrcency->text(), c.multiplied);
    EXPECT_TRUE(popup.playerModelling->modelAnimator->GetBool("Victory"));
    // Owed since the win: the plain amount, the unlock step already added.
    ASSERT_TRUE(OwedLevelReward::Find(rt.prefs()));
    EXPECT_EQ(OwedLevelReward::Find(rt.prefs())->coins, popup.reward().plain);
    EXPECT_EQ(OwedLevelReward::Find(rt.prefs())->progressStep, 0);

    const int before = User().Currency();
    const int requests = EventCount("rad_gw_collect_request");
    const engine::Ref<const OnGameManager> session(&Session());
    if (c.byVideo) {
      Tap(popup.btnClaimByVideo);
      QuickTap(popup.btnClaimByVideo);
      EXPECT_EQ(EventCount("rad_gw_collect_request"), requests + 1);
      ASSERT_TRUE(Until([&] { return EventCount("rad_gw_collect_complete") > 0; }, 3.0));
      // Watched: the multiplied amount is what a kill now leaves owed.
      EXPECT_EQ(OwedLevelReward::Find(rt.prefs())->coins, c.paid);
      Tap(popup.btnNext);  // the reward is on its way: Next pays nothing more
    } else {
      Tap(popup.btnNext);
      QuickTap(popup.btnNext);
      QuickTap(popup.btnClaimByVideo);
      EXPECT_EQ(EventCount("rad_gw_collect_request"), requests);
    }
    Seconds(2.1);  // the coins fly, then the reward is counted in
    EXPECT_EQ(User().Currency(), before + c.paid);
    EXPECT_FALSE(OwedLevelReward::Find(rt.prefs()));
    ASSERT_TRUE(PreparedLevel(session));
    EXPECT_EQ(User().Currency(), before + c.paid);
    EXPECT_EQ(User().CurrentLevel(), level + 1);
    level = User().CurrentLevel();
  }
}

// The unlock bar fills from 0 to U / 100 over 2 s. Exactly full grants the
// first item not yet bought (bought and worn), resets U and plays the
// change-skin animation; past 100 nothing is granted.
TEST_F(LevelEnd, TheUnlockProgressGrantsTheItemOnlyWhenItReachesExactlyAHundred) {
  struct Case {
    int step;
    int storedAfter;
    bool granted;
  };
  const Case cases[] = {{10, 0, true}, {20, 110, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    ASSERT_TRUE(StartLevel(1));
    Table().percentBonusRewardPerGame = c.step;
    User().SetUnlockReward(90);
    IItem* item = Catalogue().GetItemReward();
    ASSERT_NE(item, nullptr);
    ASSERT_FALSE(item->IsBought());
    Session().GameCompleted();
    ASSERT_TRUE(Until([&] { return User().UnlockReward() != 90; }, 1.0));
    GameWinPopup& popup = *Win();
    EXPECT_EQ(User().UnlockReward(), 90 + c.step);  // stored as soon as the popup has opened
    EXPECT_TRUE(popup.contentReward->activeSelf());
    Seconds(1.0);
    EXPECT_GT(popup.img_progress_reward->fillAmount(), 0.3f);
    EXPECT_LT(popup.img_progress_reward->fillAmount(), 0.7f);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(popup.img_progress_reward->fillAmount(), 1.0f);
    EXPECT_EQ(User().UnlockReward(), c.storedAfter);
    EXPECT_EQ(item->IsBought(), c.granted);
    EXPECT_EQ(item->GetIDUsing() == item->id, c.granted);
    EXPECT_EQ(popup.playerModelling->modelAnimator->GetBool("ChangeSkin"), c.granted);
    scene_changes::GotoHome();
  }
}

// The unlock video at U = 30 grants the item at once, fills the bar, resets
// U and hides its button; Next still pays.
TEST_F(LevelEnd, TheUnlockVideoGrantsTheItemAtOnceAndLeavesTheRewardsOpen) {
  ASSERT_TRUE(StartLevel(1));
  Table() = {0, 3, 50};
  User().SetUnlockReward(30);
  IItem* item = Catalogue().GetItemReward();
  GameWinPopup& popup = WinLevel();
  Tap(popup.btnUnlockReward);
  ASSERT_TRUE(Until([&] { return item->IsBought(); }, 3.0));
  EXPECT_EQ(item->GetIDUsing(), item->id);
  EXPECT_EQ(User().UnlockReward(), 0);
  EXPECT_FALSE(popup.btnUnlockReward->sceneObject().activeSelf());
  Seconds(2.1);
  EXPECT_FLOAT_EQ(popup.img_progress_reward->fillAmount(), 1.0f);

  const int before = User().Currency();
  Tap(popup.btnNext);
  Seconds(2.1);
  EXPECT_EQ(User().Currency(), before + popup.reward().plain);
}

// A video that is not there, or is closed before its end, pays nothing: the
// failure is logged, a spent claim stays spent, and Next still pays.
TEST_F(LevelEnd, AVideoThatFailsOrIsClosedEarlyPaysNothingAndNextStillPays) {
  struct Case {
    const char* what;
    bool unlock;
    bool ready;
    const char* failEvent;  // sent only when no video was there
  };
  const Case cases[] = {{"claim, no video", false, false, "rad_gw_collect_fail"},
                        {"claim, closed early", false, true, "rad_gw_collect_fail"},
                        {"unlock, no video", true, false, "rad_gw_unlock_fail"},
                        {"unlock, closed early", true, true, "rad_gw_unlock_fail"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(StartLevel(1));  // won: L = 2, no spin
    Table() = {10, 3, 50};
    User().SetUnlockReward(0);
    IItem* item = Catalogue().GetItemReward();
    GameWinPopup& popup = WinLevel();
    ads->behaviour.rewardedReady = c.ready;
    ads->behaviour.rewardedFinish = false;
    const int fails = EventCount(c.failEvent);
    const int before = User().Currency();
    Tap(c.unlock ? popup.btnUnlockReward : popup.btnClaimByVideo);
    Seconds(2.0);  // a closed video is over by now
    EXPECT_EQ(EventCount(c.failEvent), fails + (c.ready ? 0 : 1));
    EXPECT_EQ(User().Currency(), before);
    EXPECT_FALSE(item->IsBought());
    if (!c.unlock) {
      ads->behaviour.rewardedReady = true;
      ads->behaviour.rewardedFinish = true;
      const int requests = EventCount("rad_gw_collect_request");
      Tap(popup.btnClaimByVideo);
      EXPECT_EQ(EventCount("rad_gw_collect_request"), requests);
    }
    Tap(popup.btnNext);
    Seconds(2.1);
    EXPECT_EQ(User().Currency(), before + 50);
    ads->behaviour.rewardedReady = true;
    ads->behaviour.rewardedFinish = true;
    ASSERT_TRUE(PreparedLevel());
  }
}

// Remote values that would pay nonsense are kept sound, each logged once:
// no negative bonus, no factor below 1, no progress going back, and amounts
// that stop at the largest 32-bit value instead of wrapping the balance.
TEST_F(LevelEnd, RewardValuesFromTheConfigurationNeverWrapOrGoNegative) {
  struct Case {
    RewardUnlockData table;
    const char* plain;
    const char* multiplied;
    int progressAfter;
    const char* error;
  };
  const Case cases[] = {
      {{10, 3, -5}, "+0", "+0", 10, "currencyBonusWinGame = -5"},
      {{10, 0, 50}, "+50", "+50", 10, "multiplyBonusCurrencyReward = 0"},
      {{-20, 3, 50}, "+50", "+150", 0, "percentBonusRewardPerGame = -20"},
      {{10, 3, 1000000000}, "+1,000,000,000", "+2,147,483,647", 10, "passes the largest amount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    ASSERT_TRUE(StartLevel(1));
    Table() = c.table;
    User().SetUnlockReward(0);
    User().SetCurrency(2000000000);
    GameWinPopup& popup = WinLevel();
    EXPECT_EQ(popup.textCurrency->text(), c.plain);
    EXPECT_EQ(popup.textValueMutipliCurrcency->text(), c.multiplied);
    EXPECT_EQ(User().UnlockReward(), c.progressAfter);
    EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1);
    const std::int64_t multiplied = popup.reward().multiplied;
    Tap(popup.btnClaimByVideo);
    ASSERT_TRUE(PreparedLevel());
    EXPECT_EQ(User().Currency(), std::min<std::int64_t>(kMaxAmount, 2000000000ll + multiplied));
    EXPECT_GE(User().Currency(), 2000000000);
  }
}

// The win is celebrated as the popup opens: the figure cheers (both fists
// up, hopping over and over), confetti and coins burst out and the jingle
// plays; NEXT is written on its own button, beside what it pays.
TEST_F(LevelEnd, TheWinIsCelebrated) {
  ASSERT_TRUE(StartLevel(2));
  Session().GameCompleted();
  ASSERT_TRUE(Until([&] { return Win() && Win()->confetti->playing(); }, 2.0));
  GameWinPopup& popup = *Win();
  EXPECT_TRUE(popup.coinBurst->playing());
  const engine::AnimationController& animator = *popup.playerModelling->modelAnimator;
  EXPECT_EQ(animator.currentStateName(), "Victory");

  const engine::SceneObject& model = animator.sceneObject();
  const engine::Transform* pose = Part(model, "Pose");
  ASSERT_NE(pose, nullptr);
  float low = pose->localPosition().y;
  float high = low;
  for (int i = 0; i < 60; ++i) {
    Frame();
    low = std::min(low, pose->localPosition().y);
    high = std::max(high, pose->localPosition().y);
  }
  EXPECT_GT(high - low, 0.15f) << "it hops";
  for (const char* arm : {"ArmL", "ArmR"}) {
    const engine::Transform* part = Part(model, arm);
    ASSERT_NE(part, nullptr) << arm;
    // An arm hangs along its -y: raised, that points up.
    EXPECT_GT((part->rotation() * engine::Vec3{0.0f, -1.0f, 0.0f}).y, 0.5f) << arm << " is raised";
  }

  bool nextOnTheButton = false;
  for (const engine::Transform* child : popup.btnNext->transform().children()) {
    const auto* text = child->sceneObject().GetComponent<engine::Text>();
    nextOnTheButton = nextOnTheButton || (text && text->text() == "NEXT");
  }
  EXPECT_TRUE(nextOnTheButton);
  Seconds(1.5);
  EXPECT_FALSE(popup.confetti->playing());
}

// With no video to show, the claim and the unlock wear their "No video"
// cover, and a tap on them asks for nothing; Next still pays.
TEST_F(LevelEnd, TheVideoOffersAreCoveredWhileNoVideoCanBeShown) {
  ASSERT_TRUE(StartLevel(2));
  ads->behaviour.rewardedReady = false;
  GameWinPopup& popup = WinLevel();
  const int requests = EventCount("rad_gw_collect_request") + EventCount("rad_gw_unlock_request");
  for (const engine::Button* offer : {popup.btnClaimByVideo.get(), popup.btnUnlockReward.get()}) {
    SCOPED_TRACE(offer->sceneObject().name());
    EXPECT_TRUE(CoveredByNoVideo(rt, *offer));
    TapOn(rt, *offer);
    Frame();
  }
  EXPECT_EQ(EventCount("rad_gw_collect_request") + EventCount("rad_gw_unlock_request"), requests);
  const int before = User().Currency();
  Tap(popup.btnNext);
  Seconds(2.1);
  EXPECT_EQ(User().Currency(), before + popup.reward().plain);
}

// After the level shown as 5 (L becomes 5) the reward leads into the lucky
// spin; after the one shown as 6 straight into the next level.
TEST_F(LevelEnd, TheLuckySpinFollowsEveryFifthWonLevel) {
  struct Case {
    int index;  // shown as index + 1
    bool spin;
  };
  for (const Case c : {Case{4, true}, Case{5, false}}) {
    SCOPED_TRACE(c.index + 1);
    ASSERT_TRUE(StartLevel(c.index));
    const engine::Ref<const OnGameManager> session(&Session());
    GameWinPopup& popup = WinLevel();
    EXPECT_EQ(User().CurrentLevel(), c.index + 1);
    Tap(popup.btnNext);
    ASSERT_TRUE(Until([&] { return Win() == nullptr; }, 4.0));
    EXPECT_EQ(Spin() != nullptr, c.spin);
    EXPECT_EQ(LoadingPanel::Instance().IsChangingScene(), !c.spin);
    if (c.spin) scene_changes::GotoGame();
    ASSERT_TRUE(PreparedLevel(session));
  }
}

// One spin per opening: the drawn r decides the sector, the wheel turns for
// 4 s and rests at minus the sector's angle, and that angle pays: r = 150 the
// skin on offer, r = 2699 1000 + C. SPIN is greyed from the press on, and
// presses during and after the spin do nothing.
TEST_F(LevelEnd, TheWheelRestsOnTheDrawnSectorAndPaysIt) {
  struct Case {
    int r;
    float rest;
    bool skin;
  };
  for (const Case c : {Case{150, -45.0f, true}, Case{2699, -315.0f, false}}) {
    SCOPED_TRACE(c.r);
    LuckySpinPopup& spin = OpenSpin(120);
    ASSERT_NE(spin._item, nullptr);
    IItem* offered = spin.unlockSkin;
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(spin.iconSkin->sprite(), offered->preview);
    EXPECT_FALSE(spin.textSkin->activeSelf());
    EXPECT_TRUE(spin.btnTurn->interactable());
    const int before = User().Currency();
    // The draw may offer a skin bought before (every skin after the first
    // unbought one is drawn); only the item sector buys it now.
    const bool boughtBefore = offered->IsBought();

    rt.random().Seed(SeedDrawing(c.r, spin.jPChoice.ValueTotal));
    Tap(spin.btnTurn);
    ASSERT_TRUE(spin._isStarted);
    EXPECT_FALSE(spin.btnTurn->interactable());
    EXPECT_FLOAT_EQ(spin._finalAngle, c.rest - 1800.0f);
    Seconds(2.0);
    const float midway = spin.wheel->localEulerAngles().z;
    Tap(spin.btnTurn);
    EXPECT_FLOAT_EQ(spin._finalAngle, c.rest - 1800.0f);
    EXPECT_NE(spin.wheel->localEulerAngles().z, midway);  // still turning
    Seconds(2.1);
    EXPECT_FALSE(spin._isStarted);
    EXPECT_FLOAT_EQ(spin._startAngle, c.rest);
    EXPECT_NEAR(std::fmod(spin.wheel->localEulerAngles().z + 720.0f, 360.0f), c.rest + 360.0f, 0.01f);
    QuickTap(spin.btnTurn);
    EXPECT_FALSE(spin._isStarted);
    EXPECT_EQ(offered->IsBought(), c.skin || boughtBefore);
    EXPECT_EQ(User().Currency(), before + (c.skin ? 0 : 1000 + 120));
    const engine::Ref<const OnGameManager> session(&Session());
    ASSERT_TRUE(PreparedLevel(session));
    EXPECT_EQ(User().Currency(), before + (c.skin ? 0 : 1000 + 120));
    EXPECT_EQ(User().CurrentLevel(), 5);
  }
}

// The moment the wheel stops: the prize shows over it at once (the coins
// paid, or the skin won, with its picture), confetti flies and the prize
// jingle plays. It stays at least 1.5 s whatever the player does; after
// that a tap on it goes on to the next level, and without a tap the game
// goes on by itself at 3 s.
TEST_F(LevelEnd, TheWheelsPrizeStaysUntilTappedOrForItsTime) {
  struct Case {
    int r;
    const char* caption;
    bool tap;  // once it may; else nobody taps
  };
  for (const Case c : {Case{2699, "+1,120", true}, Case{150, "New skin!", false}}) {
    SCOPED_TRACE(c.caption);
    LuckySpinPopup& spin = OpenSpin(120);
    rt.random().Seed(SeedDrawing(c.r, spin.jPChoice.ValueTotal));
    Tap(spin.btnTurn);
    ASSERT_TRUE(Until([&] { return spin._currentLerpRotationTime > 3.95f; }, 4.5));
    const int sounds = SoundsPlayed();
    EXPECT_FALSE(spin.showingPrize());
    // The stop's frame pays and shows the prize.
    ASSERT_TRUE(Until([&] { return !spin._isStarted; }, 0.1));
    ASSERT_TRUE(spin.showingPrize());
    EXPECT_TRUE(spin.prizePanel->activeInHierarchy());
    EXPECT_EQ(spin.textPrize->text(), c.caption);
    EXPECT_EQ(spin.imgPrize->sprite(), c.r == 150 ? spin.unlockSkin->preview : std::string(content::ui::sprite::kCoin));
    EXPECT_TRUE(spin.prizeBurst->playing());
    EXPECT_GT(SoundsPlayed(), sounds) << "the prize jingle";
    EXPECT_FALSE(spin.prizeHint->activeSelf());

    // Taps in the first 1.5 s are the player's last taps on SPIN, not a
    // wish to leave: the prize stays.
    for (int i = 0; i < 4; ++i) {
      Seconds(0.35);
      Tap(spin.btnPrize);
    }
    EXPECT_TRUE(spin.showingPrize());
    EXPECT_FALSE(LoadingPanel::Instance().IsChangingScene());
    Seconds(0.2);
    EXPECT_TRUE(spin.prizeHint->activeSelf()) << "a tap goes on now";
    if (c.tap) {
      Tap(spin.btnPrize);
      Frame();
    } else {
      Seconds(1.2);  // 2.9 s after the stop
      EXPECT_FALSE(LoadingPanel::Instance().IsChangingScene());
      Seconds(0.2);
    }
    EXPECT_TRUE(LoadingPanel::Instance().IsChangingScene());
    ASSERT_TRUE(PreparedLevel());
  }
}

// With every skin bought, the item sector still offers (and re-equips) a
// skin after the first; only a catalogue of a single skin has none to offer,
// shows the sector's text and pays 3500 + C.
TEST_F(LevelEnd, TheItemSectorWithEverySkinBought) {
  struct Case {
    bool singleSkin;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.singleSkin ? "one skin" : "every skin bought");
    ASSERT_TRUE(StartLevel(4));
    if (c.singleSkin) Catalogue().skinItems.resize(1);
    for (const SkinItem& skin : Catalogue().skinItems) skin.SetBought();
    Tap(WinLevel(120).btnNext);
    ASSERT_TRUE(Until([&] { return Spin() != nullptr; }, 4.0));
    Seconds(0.5);
    LuckySpinPopup& spin = *Spin();
    EXPECT_EQ(spin._item == nullptr, c.singleSkin);
    EXPECT_EQ(spin.textSkin->activeSelf(), c.singleSkin);
    EXPECT_EQ(spin.iconSkin->color().a, c.singleSkin ? 0.0f : 1.0f);
    const int before = User().Currency();
    rt.random().Seed(SeedDrawing(150, spin.jPChoice.ValueTotal));
    Tap(spin.btnTurn);
    Seconds(4.1);
    EXPECT_EQ(User().Currency(), before + (c.singleSkin ? 3500 + 120 : 0));
    if (!c.singleSkin) {
      EXPECT_GT(spin.unlockSkin->id, 0);
      EXPECT_EQ(spin.unlockSkin->GetIDUsing(), spin.unlockSkin->id);
    }
    ASSERT_TRUE(PreparedLevel());
  }
}

// The lose popup answers once its interstitial is over: Retry prepares the
// same level again, No thanks goes home, where the home music plays. A tap
// before it is ready, and a second tap, change nothing.
TEST_F(LevelEnd, TheLosePopupRetriesTheSameLevelOrGoesHome) {
  ASSERT_TRUE(StartLevel(3));
  Session().GameOver();
  Frame();
  ASSERT_NE(Lose(), nullptr);
  EXPECT_TRUE(Lose()->playerModelling->modelAnimator->GetBool("Loser"));
  Tap(Lose()->btnRetry);
  EXPECT_FALSE(LoadingPanel::Instance().IsChangingScene());
  ASSERT_TRUE(Until([&] { return Lose()->isReady && !ads->showing(); }));
  const engine::Ref<const OnGameManager> session(&Session());
  Tap(Lose()->btnRetry);
  QuickTap(Lose()->btnRetry);
  QuickTap(Lose()->btnNoThank);
  EXPECT_EQ(log.Count(LogLevel::Warning, "already changing scene"), 0);
  ASSERT_TRUE(PreparedLevel(session));
  EXPECT_EQ(User().CurrentLevel(), 3);

  rt.clock().SetTimeScale(1.0f);
  Session().GameOver();
  ASSERT_TRUE(Until([&] { return Lose() && Lose()->isReady && !ads->showing(); }));
  Tap(Lose()->btnNoThank);
  ASSERT_TRUE(Until([&] { return rt.scenes().activeScene() == "Home" && SceneSettled(); }));
  EXPECT_EQ(MusicPlayer::Instance().audioSource->clip(), MusicPlayer::Instance().musicHome);
  EXPECT_EQ(User().CurrentLevel(), 3);
}

// The weighted draw: each id owns a run of values as long as its weight;
// out of range is -1; a zero weight is skipped and a negative one refused.
// A start that finds rewards owed (an earlier run was killed between a win and
// its payment) pays them as the popups would have: the coins, the unlock step
// (granting the next item when it lands on exactly a hundred) and the wheel's
// skin, one line each; then nothing is owed.
using AStart = content_testing::WholeGame;
TEST_F(AStart, PaysOwedRewardsOnce) {
  engine::PreferenceStore& prefs = rt.prefs();
  prefs.SetInt(USER_DATA::Currency, 7);
  prefs.SetInt(USER_DATA::UnlockReward, 90);
  OwedLevelReward{.level = 4, .coins = 300, .plain = 100, .multiplied = 300, .progressStep = 10}.Store(prefs);
  OwedSpinPrize{.coins = 3600, .skin = 3}.Store(prefs);
  content::RegisterContent(rt);
  ASSERT_TRUE(rt.scenes().Load(content::kStartScene));
  Frame();
  Frame();
  const GlobalConfig& catalogue = GlobalConfig::Instance();
  EXPECT_EQ(prefs.GetInt(USER_DATA::Currency), 307);
  EXPECT_EQ(prefs.GetInt(USER_DATA::UnlockReward), 0);
  EXPECT_TRUE(catalogue.skinItems[1].IsBought());  // the first skin not owned, granted by the bar
  EXPECT_TRUE(catalogue.skinItems[3].IsBought());  // the wheel's
  EXPECT_EQ(prefs.GetInt(USER_DATA::UsedSkin), 3);
  EXPECT_FALSE(OwedLevelReward::Find(prefs));
  EXPECT_FALSE(OwedSpinPrize::Find(prefs));
  EXPECT_EQ(log.Count(LogLevel::Info,
                      "rewards: paid what level 5 was owed when the game last stopped: +300 coins, "
                      "+10 unlock progress and skin 1"),
            1);
  EXPECT_EQ(log.Count(LogLevel::Info, "rewards: paid the lucky spin's prize owed when the game last stopped: skin 3"),
            1);
}

TEST(JPChoiceDraw, MapsValuesToIdsByWeightAndRefusesWhatIsOutOfRange) {
  engine::CaptureSink log;
  JPChoice draw;
  draw.Add(0, 100);
  draw.Add(1, 0);
  draw.Add(2, -50);
  draw.Add(3, 200);
  EXPECT_EQ(draw.ValueTotal, 300);
  EXPECT_EQ(draw.IDs, (std::vector<std::int32_t>{0, 3}));
  EXPECT_EQ(log.Count(LogLevel::Error, "weight -50 of id 2"), 1);
  const std::pair<int, int> cases[] = {{0, 0}, {99, 0}, {100, 3}, {299, 3}, {300, -1}, {-1, -1}};
  for (const auto& [choice, id] : cases) EXPECT_EQ(draw.Choice(choice), id) << choice;
  draw.Clear();
  EXPECT_EQ(draw.Choice(0), -1);
}

}  // namespace
