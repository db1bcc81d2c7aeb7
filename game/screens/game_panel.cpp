#include "game/screens/game_panel.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_navigation.h"
#include "engine/ui/ui_system.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/music_player.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/screen_helpers.h"
#include "framework/ui/ui_helper.h"
#include "game/actors/health_bar_controller.h"
#include "game/actors/player_controller.h"
#include "game/data/data_manager.h"
#include "game/data/level_cycle.h"
#include "game/data/text_ids.h"
#include "game/screens/buy_item_popup.h"
#include "game/screens/loading_panel.h"
#include "game/services/analytic_helper.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"

namespace {

// Every skill's video goes through one placement and one event family.
constexpr const char* kPlacement = "rad_gw_collect";
constexpr const char* kEventRequest = "rad_gw_collect_request";
constexpr const char* kEventComplete = "rad_gw_collect_complete";
constexpr const char* kEventFail = "rad_gw_collect_fail";
constexpr double kNoticeSeconds = 2.0;

// An empty stock shows the video badge instead of the counter.
void ShowStock(int stock, const engine::Ref<engine::Text>& counter, const engine::Ref<engine::SceneObject>& badge) {
  if (stock <= 0) {
    SetShown(badge, true);
    SetShown(counter, false);
    return;
  }
  if (engine::Text* t = counter.get()) t->SetNumber(stock);
  SetShown(counter, true);
  SetShown(badge, false);
}

void PlayClick() { SoundManager::Instance().PlayGameButton(); }

}  // namespace

// The entries are matched to Skill's fields by position. The last two have the same type, so
// swapping them would still compile but would run the claim as a refresh. Both bomb skills share
// one refresh, which redraws both counters.
const GamePanel::Skill GamePanel::kHeal{&UserData::TimeSkill, &UserData::SetTimeSkill, &OnGameManager::UseSkill,
                                        &GamePanel::SetUpNumberSkill, &GamePanel::OnClaimSkillCompleted};
const GamePanel::Skill GamePanel::kBombIce{&UserData::TimeBombIceSkill, &UserData::SetTimeBombIceSkill,
                                           &OnGameManager::UseBombIceSkill, &GamePanel::SetUpNumberBombSkill,
                                           &GamePanel::OnClaimBombIceSkillCompleted};
const GamePanel::Skill GamePanel::kBombFire{&UserData::TimeBombFireSkill, &UserData::SetTimeBombFireSkill,
                                            &OnGameManager::UseBombFireSkill, &GamePanel::SetUpNumberBombSkill,
                                            &GamePanel::OnClaimBombFireSkillCompleted};

void GamePanel::OnCreated() {
  ZK_Singleton::OnCreated();
  WireButton(btnSkill, *this, &GamePanel::OnBtnSkill, "skill");
  WireButton(btnBombIceSkill, *this, &GamePanel::OnBtnBombIceSkill, "ice bomb skill");
  WireButton(btnBombFireSkill, *this, &GamePanel::OnBtnBombFireSkill, "fire bomb skill");
  WireButton(btnGameWin, *this, &GamePanel::OnGameWinButtonClicked, "test win");
  WireButton(btnGameLose, *this, &GamePanel::OnGameLoseButtonClicked, "test lose");
}

// Subscribing is what makes the session callbacks below arrive. The first refresh shows the saved
// stocks before a button is pressed.
void GamePanel::OnFirstFrame() {
  OnGameManager::Instance().AddSubcriber(*this);
  SetUpNumberSkill();
  SetUpNumberBombSkill();
}

void GamePanel::OnFrame() {
  // Only in play: elsewhere the keys are the navigation focus's (or a text field's).
  if (!engine::UiSystem::Of(runtime()).navigation().suspended()) return;
  const engine::Input& input = engine::Input::Of(runtime());
  const std::pair<engine::Key, engine::Button*> keys[] = {{engine::Key::Digit1, btnBombFireSkill.get()},
                                                          {engine::Key::Digit2, btnBombIceSkill.get()},
                                                          {engine::Key::Digit3, btnSkill.get()}};
  for (const auto& [key, button] : keys) {
    if (button && input.KeyPressedThisFrame(key) && button->IsActiveAndEnabled() && button->interactable()) {
      button->onClick.Invoke();
    }
  }
}

// --- the session

void GamePanel::GamePrepare() {
  MusicPlayer& music = MusicPlayer::Instance();
  const bool bossLevel = LevelIndex(DataManager::User().CurrentLevel()) == kBossLevelIndex;
  music.SetupAudioMusic(bossLevel ? MUSIC_TYPE::GAME_BOSS : MUSIC_TYPE::GAME);
  music.SmoothPlay(0.5f);
  StartSequence(IELiftLoadingScreen());
}

// The session freezes the world at the next physics step, the level built and
// the loadout showing: the loading screen goes at that same step.
engine::Sequence GamePanel::IELiftLoadingScreen() {
  co_await engine::NextPhysicsStep{};
  if (LoadingPanel::Exists()) LoadingPanel::Instance().ActiveScene();
}

void GamePanel::GamePause() { SetShown(tapPanel, false); }

void GamePanel::GameOver() {
  SetShown(tapPanel, false);
  // Nothing walks or casts any more: the lose popup shows its own figure here.
  SetShown(variableJoystick, false);
  HideButtonSkill();
  MusicPlayer::Instance().SmoothPause(0.2f, true);
}

void GamePanel::GameCompleted() {
  SetShown(tapPanel, false);
  SetShown(variableJoystick, false);
  MusicPlayer::Instance().SmoothPause(0.2f, true);
  ZKSDK::UI::UIHelper::ShowPopUp(POPUP_NAME::GameWin);
}

// --- what the session shows through the panel

void GamePanel::ShowNotifyInGame(const char* textId) {
  if (!textNotify) {
    engine::log::Warning(engine::Str("GamePanel: no notice line to show '", textId, "'"));
    return;
  }
  StartSequence(IEShowNotify(textId));
}

bool GamePanel::LevelRuns() const {
  return runtime().clock().timeScale() > 0.0f && BuyItemPopup::instance() == nullptr;
}

engine::Sequence GamePanel::IEShowNotify(const char* textId) {
  // A notice given while the level is prepared waits for it to start: under
  // the loadout's dimming nobody reads it, and its 2 s would not run anyway.
  // It looks from the next frame on, since the level's build gives its
  // notice before the loadout is up.
  const auto runs = [this] { return LevelRuns(); };
  co_await engine::WaitUntil(runs);
  if (engine::Text* notice = textNotify.get()) {
    notice->SetTextId(textId);
    notice->sceneObject().SetActive(true);
  }
  // Each notice hides the line 2 s after it was shown, even when a later one
  // is still due: a second notice within 2 s goes with the first one's timer.
  co_await engine::WaitSeconds(kNoticeSeconds);
  SetShown(textNotify, false);
}

// Also hides the level caption; SetActiveTextLevel brings that back, but nothing in this class
// shows the buttons again.
void GamePanel::HideButtonSkill() {
  SetShown(btnSkill, false);
  SetShown(btnBombIceSkill, false);
  SetShown(btnBombFireSkill, false);
  SetShown(textLevel, false);
}

void GamePanel::SetActiveTextLevel() {
  engine::Text* caption = textLevel.get();
  if (!caption) return;
  caption->SetTextId(text_id::kLevel, {ShownLevel(DataManager::User().CurrentLevel())});
  caption->sceneObject().SetActive(true);
}

void GamePanel::SetUpNumberSkill() { ShowStock(DataManager::User().TimeSkill(), textNumberSkill, adsSkill); }

// Reads both bomb stocks afresh, so it can follow a change to either one.
void GamePanel::SetUpNumberBombSkill() {
  const UserData& user = DataManager::User();
  ShowStock(user.TimeBombIceSkill(), textNumberBombIceSkill, adsBombIceSkill);
  ShowStock(user.TimeBombFireSkill(), textNumberBombFireSkill, adsBombFireSkill);
}

// --- the skill buttons

void GamePanel::OnBtnSkill() {
  PlayClick();
  // Only the heal waits for its own effect; the bomb skills may overlap it.
  if (OnGameManager::Instance().isUsingSkill) return;
  PressSkill(kHeal);
}

void GamePanel::OnBtnBombIceSkill() {
  PlayClick();
  PressSkill(kBombIce);
}

void GamePanel::OnBtnBombFireSkill() {
  PlayClick();
  PressSkill(kBombFire);
}

void GamePanel::PressSkill(const Skill& skill) {
  // Checked before the stock is read, so a press without health neither spends a use nor offers a
  // video.
  if (!PlayerHasHealth()) return;
  UserData& user = DataManager::User();
  // The parentheses are needed because a call binds tighter than the member-pointer operator. With
  // a stock of 1, the lines below store 0, swap the counter for the video badge and use the skill;
  // the next press then offers a video.
  const int stock = (user.*skill.stock)();
  if (stock <= 0) {
    // The stock stays as it is here; the reward is given only if the completion callback runs.
    OfferVideo(skill.claimed);
    return;
  }
  (user.*skill.setStock)(stock - 1);
  (this->*skill.refresh)();
  (OnGameManager::Instance().*skill.use)();
}

bool GamePanel::PlayerHasHealth() const {
  // The player may be absent, so the health bar is looked up only when there is one, and both
  // cases end in the same warning.
  const PlayerController* player = OnGameManager::Instance().GetPlayerController();
  const HealthBarController* health = player ? player->GetHealthBarController() : nullptr;
  if (!health) {
    engine::log::Warning("GamePanel: no player health bar; the skill is not used");
    return false;
  }
  return health->GetValueCurrent() != 0;
}

void GamePanel::OfferVideo(void (GamePanel::*claimed)()) {
  // Captured by value in both callbacks, so the completion and failure events carry the level of
  // the request even if the player's level has changed by then.
  const int level = DataManager::User().CurrentLevel();
  // The parameters are a member that the callbacks read later, so they are cleared and filled
  // before the request is logged.
  eventParams.Clear();
  eventParams.Set("level", level);
  AnalyticHelper::LogEvent(kEventRequest, level, eventParams);
  // The video can outlast the panel, so the callbacks hold a checked reference and give up if the
  // panel is gone; in that case no reward is paid.
  const engine::Ref<GamePanel> self(this);
  AdsManager::Instance().ShowRewardedAds(
      [self, claimed, level] {
        GamePanel* panel = self.get();
        if (!panel) return;
        AnalyticHelper::LogEvent(kEventComplete, level, panel->eventParams);
        (panel->*claimed)();
      },
      [self, level](ZKSDK::Advertising::ShowAdsResult result) {
        GamePanel* panel = self.get();
        // Only an unavailable ad is logged as a failure; other results reported here send no
        // event.
        if (!panel || result != ZKSDK::Advertising::ShowAdsResult::AdsNotAvailable) return;
        AnalyticHelper::LogEvent(kEventFail, level, panel->eventParams);
      },
      kPlacement, level, false);
}

// These parameterless wrappers exist because OfferVideo takes a plain member pointer, which cannot
// carry the skill along.
void GamePanel::OnClaimSkillCompleted() { ClaimSkill(kHeal); }
void GamePanel::OnClaimBombIceSkillCompleted() { ClaimSkill(kBombIce); }
void GamePanel::OnClaimBombFireSkillCompleted() { ClaimSkill(kBombFire); }

// Pays out a watched video. During play the skill is used at once and the stock stays at 0, so the
// badge remains; during preparation a stock of 0 becomes 1 and the refresh shows the counter
// instead.
void GamePanel::ClaimSkill(const Skill& skill) {
  OnGameManager& session = OnGameManager::Instance();
  // While the level is being prepared there is nothing to use the skill on
  // yet, so the video pays one into the stock instead.
  if (session.game_State != GAME_STATE::GAME_PREPARE) {
    (session.*skill.use)();
    return;
  }
  UserData& user = DataManager::User();
  (user.*skill.setStock)((user.*skill.stock)() + 1);
  (this->*skill.refresh)();
}

// --- test buttons

void GamePanel::OnGameWinButtonClicked() {
  // Both test buttons go to the session, not to this panel's own callbacks, so the level ends
  // there and not just in the HUD.
  PlayClick();
  OnGameManager::Instance().GameCompleted();
}

void GamePanel::OnGameLoseButtonClicked() {
  PlayClick();
  OnGameManager::Instance().GameOver();
}
