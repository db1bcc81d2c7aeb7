/*
 * Runs the win popup from opening to the way out. WillShowContent picks the item to unlock, fixes
 * the amounts in _reward and dresses the figure; DidShowContent then stores the unlock progress
 * and starts a chain of tweens that ends in an interstitial. Its answer sets isReady, which all
 * three button handlers test first. Next and the claim video share _rewardTaken, so one of them
 * pays through Pay and, a second later, leaves through SetOpenLuckySpinPopup. Callbacks of tweens,
 * ads and the coin effect can outlive the popup, so they hold a Ref and look it up again before
 * touching it.
 */
#include "game/screens/game_win_popup.h"
#include "game/data/text_ids.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "framework/ads/ads_manager.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/screen_helpers.h"
#include "framework/ui/ui_helper.h"
#include "game/actors/player_modelling.h"
#include "game/config/remote_config.h"
#include "game/data/currency_amount.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "game/data/owed_reward.h"
#include "game/screens/scene_changes.h"
#include "game/screens/top_ui.h"
#include "game/services/analytic_helper.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"

namespace {

using ZKSDK::Advertising::ShowAdsResult;

// SetupUI lowers the buttons by this much and SlideIn raises them by the same, so a button laid
// out at y = 3 waits at -7 and ends at 3 again.
constexpr float kButtonDrop = 10.0f;
constexpr float kProgressSeconds = 2.0f;
// These three run one after another: 0.5 s for the claim button, 0.75 s of waiting and 0.75 s for
// Next, so the interstitial is asked for about 2 s after the popup has opened, roughly when the
// progress bar ends.
constexpr float kClaimSlideSeconds = 0.5f;
constexpr float kNextDelaySeconds = 0.75f;
constexpr float kNextSlideSeconds = 0.75f;
constexpr double kAfterRewardSeconds = 1.0;
// Every fifth won level is followed by the lucky spin.
constexpr int kSpinEvery = 5;

int Level() { return DataManager::User().CurrentLevel(); }

// Without a session the fallback reward in SetupUI is worked out from 0.
int LevelCurrency() { return OnGameManager::Exists() ? OnGameManager::Instance().CurrencyOnGame : 0; }

// A missing image yields a default position, so the coin effect, and the payment it carries, is
// still started.
engine::Vec3 PositionOf(const engine::Ref<engine::Image>& image) {
  const engine::Image* i = image.get();
  return i ? i->transform().position() : engine::Vec3{};
}

}  // namespace

// The Ref is resolved when the returned function runs, not when it is made: a popup destroyed in
// between turns the step into a no-op.
std::function<void()> GameWinPopup::Later(void (GameWinPopup::*step)()) {
  return [self = engine::Ref<GameWinPopup>(this), step] {
    if (GameWinPopup* popup = self.get()) (popup->*step)();
  };
}

void GameWinPopup::OnCreated() {
  PopupUI::OnCreated();
  // The base may already have asked for this popup's destruction; its buttons then stay unwired.
  if (destroyRequested()) return;
  WireButton(btnNext, *this, &GameWinPopup::OnNextButtonClicked, "next");
  WireButton(btnClaimByVideo, *this, &GameWinPopup::OnClaimByVideoButtonClicked, "claim video");
  WireButton(btnUnlockReward, *this, &GameWinPopup::OnUnlockRewardButtonClicked, "unlock video");
}

void GameWinPopup::OnDestroyed() {
  // The stage has to be destroyed by hand here; one that is already gone resolves to null and is
  // skipped.
  if (engine::SceneObject* stage = figureStage.get()) runtime().Destroy(*stage);
  PopupUI::OnDestroyed();
}

// --- opening

void GameWinPopup::WillShowContent() {
  PopupUI::WillShowContent();
  if (OnGameManager::Exists()) OnGameManager::Instance().OffModelEndGame();
  // Kept for the popup's life, so the item whose preview is shown is also the one
  // OnUnlockCompleted grants. Null means there is nothing to unlock, and the whole reward block is
  // hidden below.
  _itemUnlock = GlobalConfig::Instance().GetItemReward();
  if (_itemUnlock) {
    if (engine::Image* icon = img_reward.get()) icon->SetSprite(_itemUnlock->preview);
    SetShown(btnUnlockReward, true);
  }
  SetShown(contentReward.get(), _itemUnlock != nullptr);
  SetupUI();
  SetUpAnim();
}

void GameWinPopup::SetupUI() {
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, false);
  // Hidden and lowered here, shown and raised in SlideIn. The two must stay paired: a second run
  // of this loop before the slide would leave the buttons 10 units too low.
  for (engine::Button* button : {btnNext.get(), btnClaimByVideo.get()}) {
    if (!button) continue;
    button->sceneObject().SetActive(false);
    engine::Transform& t = button->transform();
    engine::Vec3 p = t.position();
    p.y -= kButtonDrop;
    t.SetPosition(p);
  }
  // The reward the win stored as owed (with the level advance); a popup shown
  // without a win (a screenshot, a test) shows what the table gives.
  if (const std::optional<OwedLevelReward> owed = OwedLevelReward::Find(runtime().prefs())) {
    // A copy of the amounts: ShowProgress and OnClaimCompleted change the stored record later,
    // while the labels and the payments keep to these values.
    _reward = {.plain = owed->plain, .multiplied = owed->multiplied, .progressStep = owed->progressStep};
  } else {
    _reward = WinReward::From(LevelCurrency(), RemoteConfig::Instance().rewardUnlockData);
  }
  if (engine::Text* t = textCurrency.get()) t->SetTextId(text_id::kAmount, {_reward.plain});
  if (engine::Text* t = textValueMutipliCurrcency.get()) t->SetTextId(text_id::kAmount, {_reward.multiplied});
}

void GameWinPopup::SetUpAnim() {
  GlobalConfig& catalogue = GlobalConfig::Instance();
  if (PlayerModelling* model = playerModelling.get()) {
    // The catalogue repeats its last answer for categories it does not keep, so the order of these
    // lookups matters here as it does for the figure on the home screen.
    model->SetupSkin(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN));
    model->SetupEmoji(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::EMOJI));
    model->SetUpHat(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::HAT));
    model->SetUpPet(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::PET));
    model->PlayAnimVictory();
  }
  // Comes after the lookups, so the figure is dressed from the catalogue as it stood before this
  // call. It is outside the check above and so runs even without a figure.
  catalogue.SetOffTrialItemShopCharacter();
}

// --- opened

void GameWinPopup::DidShowContent() {
  PopupUI::DidShowContent();
  SoundManager::Instance().PlayGameWin();
  for (UiBurst* burst : {confetti.get(), coinBurst.get()}) {
    if (burst) burst->Play();
  }
  ShowProgress();
}

// The new progress is stored before the bar starts to move, so a popup closed during the animation
// has already banked its step.
void GameWinPopup::ShowProgress() {
  UserData& user = DataManager::User();
  const int progress = SaturatingAdd(user.UnlockReward(), _reward.progressStep);
  {
    // The step is added once: the same write takes it off what is owed.
    engine::PreferenceGroup together(runtime().prefs());
    user.SetUnlockReward(progress);
    if (std::optional<OwedLevelReward> owed = OwedLevelReward::Find(runtime().prefs())) {
      // Only the step is zeroed; the record itself stays, since the coins are still owed until Pay
      // clears it.
      owed->progressStep = 0;
      owed->Store(runtime().prefs());
    }
  }

  // Percent becomes a fill: a stored 40 plus a step of 20 gives 60 and a target of 0.6. A progress
  // of 100 gives exactly 1.0, the value the completion below compares with.
  const float target = static_cast<float>(progress) / 100.0f;
  if (engine::Image* bar = img_progress_reward.get()) {
    // The bar sweeps from empty each time, not from the previous progress.
    bar->SetFillAmount(0.0f);
    engine::Tweens::Of(runtime())
        .Value(
            *bar, [bar] { return bar->fillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, target,
            kProgressSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(*this, [self = engine::Ref<GameWinPopup>(this), target] {
          GameWinPopup* popup = self.get();
          if (popup && target == 1.0f) popup->OnUnlockCompleted();
        });
  }

  engine::Button* claim = btnClaimByVideo.get();
  // AskInterstitial is what leads to isReady, so each way through this chain has to end in it
  // while the popup lives; a way that skipped it would leave the buttons refusing every press.
  if (!claim) {
    AskInterstitial();
    return;
  }
  SlideIn(*claim, kClaimSlideSeconds, [self = engine::Ref<GameWinPopup>(this)] {
    GameWinPopup* popup = self.get();
    if (!popup) return;
    // A tween with an empty setter, used purely as a timer between the two slides.
    engine::Tweens::Of(popup->runtime())
        .Value(*popup, 0.0f, 1.0f, kNextDelaySeconds, [](float) {})
        .OnComplete(*popup, [self] {
          GameWinPopup* p = self.get();
          if (!p) return;
          if (engine::Button* next = p->btnNext.get()) {
            p->SlideIn(*next, kNextSlideSeconds, p->Later(&GameWinPopup::AskInterstitial));
          } else {
            p->AskInterstitial();
          }
        });
  });
}

// The target is taken from where the button stands now, so this is right just once after SetupUI;
// a second slide would lift the button above its place.
void GameWinPopup::SlideIn(engine::Button& button, float seconds, std::function<void()> then) {
  button.sceneObject().SetActive(true);
  engine::Transform& t = button.transform();
  engine::Tweens::Of(runtime())
      .MoveAxis(t, engine::Axis::Y, t.position().y + kButtonDrop, seconds)
      .OnComplete(*this, std::move(then));
}

void GameWinPopup::AskInterstitial() {
  const auto ready = [self = engine::Ref<GameWinPopup>(this)] {
    if (GameWinPopup* popup = self.get()) popup->isReady = true;
  };
  // Both answers, the ad shown or not, end in ready: without an ad to show the player must still
  // be able to go on.
  AdsManager::Instance().ShowInterstitialAd(
      ready, [ready](ShowAdsResult) { ready(); }, "iad_game_win", 0, false);
}

// Reached from the full bar and from the unlock video. Either way the stored progress goes back to
// 0, so a video watched at 60 percent uses up those 60 as well.
void GameWinPopup::OnUnlockCompleted() {
  if (PlayerModelling* model = playerModelling.get()) model->PlayAnimChangeSkin();
  DataManager::User().SetUnlockReward(0);
  if (_itemUnlock) {
    _itemUnlock->SetBought();
    _itemUnlock->SetUsing();
  }
}

// --- the buttons

void GameWinPopup::OnNextButtonClicked() {
  if (!isReady || _isClicked || _rewardTaken) return;
  SoundManager::Instance().PlayGameButton();
  _isClicked = true;
  // Set before the coin effect starts, because the payment happens in its callback: a second
  // press, or a claim video that ends meanwhile, must already find the reward taken.
  _rewardTaken = true;
  // If the popup has gone when this runs, nothing is paid here and the owed record stays stored.
  const auto pay = [self = engine::Ref<GameWinPopup>(this)] {
    GameWinPopup* popup = self.get();
    if (!popup) return;
    popup->Pay(popup->_reward.plain);
    popup->StartSequence(popup->IEWaitAddCurrency());
  };
  if (TopUI::Exists()) {
    TopUI::Instance().PlayCurrencyEffect(PositionOf(imgCurrencyNormal), {1, 1, 1}, pay);
  } else {
    engine::log::Warning("GameWinPopup: no top bar; the reward is stored without the coin effect");
    Pay(_reward.plain);
    StartSequence(IEWaitAddCurrency());
  }
}

void GameWinPopup::Pay(std::int32_t amount) {
  // Paid and taken off what is owed in one write: a kill on either side of
  // it pays once.
  engine::PreferenceGroup together(runtime().prefs());
  if (TopUI::Exists()) {
    TopUI::Instance().AddCurrency(amount);
  } else {
    DataManager::User().SetCurrency(SaturatingAdd(DataManager::User().Currency(), amount));
  }
  // Still within the preference group, which closes at the end of the function; cleared outside
  // it, the payment and the record could be written apart.
  OwedLevelReward::Clear(runtime().prefs());
}

// Started only after Pay, so the popup never leaves ahead of its payment.
engine::Sequence GameWinPopup::IEWaitAddCurrency() {
  co_await engine::WaitSeconds(kAfterRewardSeconds);
  SetOpenLuckySpinPopup();
}

void GameWinPopup::OnClaimByVideoButtonClicked() {
  // _isClickedReward stops a second video request, but Next does not test it and stays usable
  // while the video is pending.
  if (!isReady || _isClickedReward || _rewardTaken) return;
  SoundManager::Instance().PlayGameButton();
  // Captured by the callbacks, so the request and its outcome are logged under the same level.
  const int level = Level();
  eventParams.Clear();
  eventParams.Set("level", level);
  AnalyticHelper::LogEvent("rad_gw_collect_request", level, eventParams);
  _isClickedReward = true;
  const engine::Ref<GameWinPopup> self(this);
  AdsManager::Instance().ShowRewardedAds(
      [self, level] {
        GameWinPopup* popup = self.get();
        if (!popup) return;
        AnalyticHelper::LogEvent("rad_gw_collect_complete", level, popup->eventParams);
        popup->OnClaimCompleted();
      },
      [self, level](ShowAdsResult result) {
        GameWinPopup* popup = self.get();
        // Only a video that was not available is logged as a failure; other results pass without
        // an event.
        if (!popup || result != ShowAdsResult::AdsNotAvailable) return;
        AnalyticHelper::LogEvent("rad_gw_collect_fail", level, popup->eventParams);
      },
      "rad_gw_collect", level, false);
}

void GameWinPopup::OnClaimCompleted() {
  // Next may have been taken while the video played.
  if (_rewardTaken) return;
  _rewardTaken = true;
  // The video has been watched: from now on the multiplied amount is owed.
  if (std::optional<OwedLevelReward> owed = OwedLevelReward::Find(runtime().prefs())) {
    // Stored before the coins fly: with a multiplied reward of 150, a kill during the effect
    // leaves 150 owed.
    owed->coins = _reward.multiplied;
    owed->Store(runtime().prefs());
  }
  const auto pay = [self = engine::Ref<GameWinPopup>(this)] {
    GameWinPopup* popup = self.get();
    if (!popup) return;
    popup->Pay(popup->_reward.multiplied);
    popup->StartSequence(popup->IEWaitClaim());
  };
  if (TopUI::Exists()) {
    TopUI::Instance().PlayCurrencyEffect(PositionOf(imgCurrencyVideo), {1, 1, 1}, pay);
  } else {
    engine::log::Warning("GameWinPopup: no top bar; the reward is stored without the coin effect");
    Pay(_reward.multiplied);
    StartSequence(IEWaitClaim());
  }
}

engine::Sequence GameWinPopup::IEWaitClaim() {
  co_await engine::WaitSeconds(kAfterRewardSeconds);
  SetOpenLuckySpinPopup();
}

void GameWinPopup::OnUnlockRewardButtonClicked() {
  // Neither tests nor sets _rewardTaken: the item is separate from the coins, and Next or the
  // claim video still pays afterwards.
  if (!isReady) return;
  SoundManager::Instance().PlayGameButton();
  const int level = Level();
  eventParams.Clear();
  eventParams.Set("level", level);
  AnalyticHelper::LogEvent("rad_gw_unlock_request", level, eventParams);
  const engine::Ref<GameWinPopup> self(this);
  AdsManager::Instance().ShowRewardedAds(
      [self, level] {
        GameWinPopup* popup = self.get();
        if (!popup) return;
        AnalyticHelper::LogEvent("rad_gw_unlock_complete", level, popup->eventParams);
        SetShown(popup->btnUnlockReward, false);
        if (engine::Image* bar = popup->img_progress_reward.get()) {
          // Runs from the present fill, say 0.6, up to 1.0. It has no completion handler because
          // the grant follows directly below; adding one would grant twice.
          engine::Tweens::Of(popup->runtime())
              .Value(
                  *bar, [bar] { return bar->fillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, 1.0f,
                  kProgressSeconds)
              .SetEase(engine::Ease::Linear);
        }
        popup->OnUnlockCompleted();
      },
      [self, level](ShowAdsResult result) {
        GameWinPopup* popup = self.get();
        if (!popup || result != ShowAdsResult::AdsNotAvailable) return;
        AnalyticHelper::LogEvent("rad_gw_unlock_fail", level, popup->eventParams);
      },
      "rad_gw_unlock", level, false);
}

// --- leaving

void GameWinPopup::SetOpenLuckySpinPopup() {
  // Closing and moving on must happen once, whichever sequence gets here first.
  if (_leaving) return;
  _leaving = true;
  Close();
  // Levels 5, 10 and 15 open the spin; level 6 leaves 1 and goes straight to the game.
  if (Level() % kSpinEvery == 0) {
    ZKSDK::UI::UIHelper::ShowPopUp(POPUP_NAME::LuckySpin);
  } else {
    scene_changes::GotoGame();
  }
}
