/*
 * Runs one spin from draw to payout. Setup on the first frame loads the weights and picks the
 * skin; TurnWheel fixes the final angle and stores the prize as owed; OnFrame turns the wheel and,
 * at the end, hands the rest angle to GiveAwardByAngle. The reward methods pay, clear what was
 * owed, show the prize and start the wait that leads to the next level. The sector is not kept
 * between draw and payout: it is recovered from the angle, so the angle tables must agree.
 */
#include "game/screens/lucky_spin_popup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "framework/ui/screen_helpers.h"
#include "game/data/currency_amount.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "game/data/owed_reward.h"
#include "game/data/text_ids.h"
#include "game/screens/scene_changes.h"
#include "game/screens/top_ui.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"

namespace {

// Must stay a multiple of 360, so that fmod in OnFrame leaves just the sector's own angle.
constexpr float kWholeTurns = 1800.0f;  // five turns

// C, the currency of the level just won.
std::int32_t LevelCurrency() { return OnGameManager::Exists() ? OnGameManager::Instance().CurrencyOnGame : 0; }

// The rest angles in the order they are compared, each with its sector.
constexpr std::array<std::pair<float, int>, LuckySpinPopup::kSectors> kRestAngles{
    {{0.0f, 0}, {-315.0f, 7}, {-270.0f, 6}, {-225.0f, 5}, {-180.0f, 4}, {-135.0f, 3}, {-90.0f, 2}, {-45.0f, 1}}};

}  // namespace

void LuckySpinPopup::OnFirstFrame() {
  WireButton(btnTurn, *this, &LuckySpinPopup::TurnWheel, "spin");
  WireButton(btnPrize, *this, &LuckySpinPopup::OnPrizeClicked, "prize");
  if (engine::Transform* w = wheel.get()) {
    if (engine::Transform* parent = w->parent()) w->SetRotation(parent->rotation());
  }
  oneTime = false;
  jPChoice.Clear();
  for (int i = 0; i < kSectors; ++i) jPChoice.Add(i, pools[static_cast<std::size_t>(i)]);
  // Tells only whether a skin is on offer; the skin that is shown and granted is unlockSkin, drawn
  // in SetUpSkin.
  _item = GlobalConfig::Instance().GetRandomItemNoBoughtInList(E_ITEM_CATEGORY::SKIN);
  SetUpSkin();
}

void LuckySpinPopup::SetUpSkin() {
  if (_item) {
    if (engine::SceneObject* text = textSkin.get()) text->SetActive(false);
    // A second, independent draw: the skin shown is the skin granted.
    unlockSkin = GlobalConfig::Instance().GetRandomItemNoBoughtInList(E_ITEM_CATEGORY::SKIN);
    if (engine::Image* icon = iconSkin.get()) {
      icon->SetColor(engine::Color::Bytes(255, 255, 255, 255));
      if (unlockSkin) icon->SetSprite(unlockSkin->preview);
    }
    return;
  }
  // Zero alpha makes the icon invisible while its object stays active; the text takes its place.
  if (engine::Image* icon = iconSkin.get()) icon->SetColor(engine::Color::Bytes(255, 255, 255, 0));
  if (engine::SceneObject* text = textSkin.get()) text->SetActive(true);
}

void LuckySpinPopup::TurnWheel() {
  if (oneTime) return;
  if (jPChoice.ValueTotal <= 0) {
    engine::log::Error("LuckySpinPopup: the wheel has no sector with a positive weight; no spin");
    return;
  }
  _currentLerpRotationTime = 0.0f;
  // With the default weights, a draw of 450 loses 100 and 200, and the remaining 150 falls within
  // sector 2's 200. The final angle is then -(90 + 1800) = -1890.
  const int r = runtime().random().Below(jPChoice.ValueTotal);
  const int sector = jPChoice.Choice(r);
  if (sector < 0 || sector >= kSectors) {
    engine::log::Error(engine::Str("LuckySpinPopup: draw ", r, " gave no sector; no spin"));
    return;
  }
  _finalAngle = -(_sectorAngles[static_cast<std::size_t>(sector)] + kWholeTurns);
  _isStarted = true;
  oneTime = true;
  // A single spin: the button shows it has done its part.
  if (engine::Button* turn = btnTurn.get()) turn->SetInteractable(false);
  // The prize is decided now; owed from here, it survives a kill while the
  // wheel turns. The currency is the item sector's too, should its skin be
  // gone from the catalogue by the time it is paid.
  const bool skin = sector == 1 && _item && unlockSkin;
  OwedSpinPrize{.coins = SaturatingAdd(kSectorCoins[static_cast<std::size_t>(sector)], LevelCurrency()),
                .skin = skin ? unlockSkin->id : -1}
      .Store(runtime().prefs());
}

void LuckySpinPopup::OnFrame() {
  if (!_isStarted) return;
  const float t = _currentLerpRotationTime + runtime().clock().deltaTime();
  _currentLerpRotationTime = t;
  // The time is pinned to kSpinSeconds, so a long last frame cannot overshoot. The code below
  // still runs in this frame: x and s are both 1, which puts the wheel exactly at _finalAngle
  // whatever _startAngle now holds.
  if (t > kSpinSeconds) {
    _isStarted = false;
    _currentLerpRotationTime = kSpinSeconds;
    // For sector 2, -1890 leaves -90, the key GiveAwardByAngle looks for.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    GiveAwardByAngle(_startAngle);
  }
  const float x = _currentLerpRotationTime / kSpinSeconds;
  // Starts and ends at zero speed: x = 0.5 gives 0.125 * (10 - 6) = 0.5, and x = 1 gives 10 + 6 -
  // 15 = 1.
  const float s = std::clamp(x * x * x * (10.0f + x * (6.0f * x - 15.0f)), 0.0f, 1.0f);
  const float angle = _startAngle + (_finalAngle - _startAngle) * s;
  if (engine::Transform* w = wheel.get()) {
    const engine::Transform* parent = w->parent();
    const engine::Vec3 p = parent ? parent->eulerAngles() : engine::Vec3{};
    w->SetEulerAngles({p.x, p.y, angle});
  }
}

void LuckySpinPopup::GiveAwardByAngle(float angle) {
  for (const auto& [restAngle, sector] : kRestAngles) {
    // Exact comparison works because the angles are whole numbers that a float holds exactly; a
    // changed sector angle needs the same change in kRestAngles. Sector 0 leaves -0.0, which
    // equals 0.0.
    if (angle != restAngle) continue;
    // Without a skin on offer, sector 1 falls through to its coin amount, 3500.
    if (sector == kSkinSector && _item) {
      RewardItem();
    } else {
      RewardCoin(kSectorCoins[static_cast<std::size_t>(sector)]);
    }
    return;
  }
}

void LuckySpinPopup::RewardCoin(std::int32_t coin) {
  // Shared with RewardItem, so one popup pays a single prize, of one kind or the other.
  if (_rewarded) return;
  _rewarded = true;
  const std::int32_t paid = SaturatingAdd(coin, LevelCurrency());
  {
    // Paid and taken off what is owed in one write.
    engine::PreferenceGroup together(runtime().prefs());
    if (TopUI::Exists()) {
      TopUI::Instance().AddCurrency(paid);
    } else {
      engine::log::Warning("LuckySpinPopup: no top bar; the reward is stored without the counter");
      DataManager::User().SetCurrency(SaturatingAdd(DataManager::User().Currency(), paid));
    }
    OwedSpinPrize::Clear(runtime().prefs());
  }
  ShowPrize(sprCoin, text_id::kAmount, paid);
  StartSequence(IEWaitReward());
}

void LuckySpinPopup::RewardItem() {
  if (_rewarded) return;
  _rewarded = true;
  {
    engine::PreferenceGroup together(runtime().prefs());
    if (unlockSkin) {
      unlockSkin->SetBought();
      unlockSkin->SetUsing();
    }
    OwedSpinPrize::Clear(runtime().prefs());
  }
  ShowPrize(unlockSkin ? unlockSkin->preview : std::string(), text_id::kNewSkin);
  StartSequence(IEWaitReward());
}

void LuckySpinPopup::ShowPrize(const std::string& sprite, const char* captionId, long long value) {
  // An empty sprite name hides the image, leaving the caption to tell the prize.
  if (engine::Image* image = imgPrize.get()) image->SetSprite(sprite);
  SetShown(imgPrize, !sprite.empty());
  if (engine::Text* text = textPrize.get()) text->SetTextId(captionId, {value});
  SetShown(prizeHint, false);
  SetShown(btnTurn, false);
  SetShown(prizePanel, true);
  if (UiBurst* burst = prizeBurst.get()) burst->Play();
  SoundManager::Instance().PlayPrize();
}

void LuckySpinPopup::OnPrizeClicked() {
  // A tap that comes too early is dropped, not remembered, so it cannot skip the prize the moment
  // the hint appears.
  if (_prizeAnswers) _prizeTapped = true;
}

engine::Sequence LuckySpinPopup::IEWaitReward() {
  co_await engine::WaitSeconds(kPrizeAtLeastSeconds);
  _prizeAnswers = true;
  SetShown(prizeHint, true);
  // The longest time counts from the start of the display, so after the first 1.5 s at most 3.0 -
  // 1.5 = 1.5 s remain.
  const double until = runtime().clock().time() + (kPrizeLongestSeconds - kPrizeAtLeastSeconds);
  const auto goOn = [this, until] { return _prizeTapped || runtime().clock().time() >= until; };
  co_await engine::WaitUntil(goOn);
  // Set before the scene change, so showingPrize is already false when it starts.
  _leaving = true;
  scene_changes::GotoGame();
  Close();
}
