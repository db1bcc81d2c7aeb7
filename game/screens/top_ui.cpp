#include "game/screens/top_ui.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/screen_helpers.h"
#include "framework/ui/ui_helper.h"
#include "game/data/currency_amount.h"
#include "game/data/data_manager.h"
#include "game/screens/home_panel.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"

namespace {

constexpr float kCounterSeconds = 0.2f;
constexpr float kCoinFlightSeconds = 0.5f;
constexpr float kEffectCallbackSeconds = 2.0f;
// The calmer mode's coins: twice as long a flight, without the elastic
// overshoot, and further apart. The callback keeps its time: what it starts
// (the next step of a popup) does not wait for the coins.
constexpr float kCalmerFlightFactor = 2.0f;
constexpr float kCalmerSpacingFactor = 1.5f;
// Taps on the hidden admin button beyond which the admin popup opens.
constexpr int kAdminTaps = 20;

void PlayClick() { SoundManager::Instance().PlayGameButton(); }

}  // namespace

void TopUI::OnCreated() {
  ZK_Singleton::OnCreated();
  countAdmin = 0;
  WireButton(btnSetting, *this, &TopUI::OnSettingButtonClicked, "settings");
  WireButton(btnPause, *this, &TopUI::OnPauseButtonClicked, "pause");
  WireButton(btnAdmin, *this, &TopUI::OnAdminButtonClicked, "admin");
}

void TopUI::OnFirstFrame() {
  if (OnGameManager::Exists()) OnGameManager::Instance().AddSubcriber(*this);
}

void TopUI::OnEnabled() { ShowCurrency(DataManager::User().Currency()); }

// --- the counter

void TopUI::ShowCurrency(int value) {
  if (engine::Text* text = textCurrency.get()) text->SetNumber(value);
}

void TopUI::AddCurrency(int value) {
  UserData& user = DataManager::User();
  const int before = user.Currency();
  // Held to the 32-bit range: a huge reward must not wrap the balance.
  const int after = SaturatingAdd(before, value);
  user.SetCurrency(after);
  RunCounter(before, after);
}

void TopUI::SetCurrencyInGame(int value) {
  const int earned = OnGameManager::Instance().CurrencyOnGame;
  RunCounter(earned, earned + value);
}

void TopUI::SetCurrencyEndGame() {
  // A counter still running would overwrite the stored value a frame later.
  _counter.Stop();
  ShowCurrency(DataManager::User().Currency());
}

void TopUI::RunCounter(int from, int to) {
  _counter.Stop();
  // A bar that is switched off runs nothing; it shows the stored currency
  // when it is switched on again.
  if (!IsActiveAndEnabled()) return;
  _counter = StartSequence(IEShowAnimRunTextCurrency(from, to, kCounterSeconds));
}

engine::Sequence TopUI::IEShowAnimRunTextCurrency(int startCurrency, int endCurrency, float time) {
  if (!(time > 0.0f)) {
    ShowCurrency(endCurrency);
    co_return;
  }
  const float rate = 1.0f / time;
  float progress = 0.0f;
  do {
    progress += runtime().clock().deltaTime() * rate;
    // In double, so that t = 1 lands exactly on the end value for any int.
    const double t = std::min(progress, 1.0f);
    ShowCurrency(static_cast<int>(startCurrency + (static_cast<double>(endCurrency) - startCurrency) * t));
    co_await engine::NextFrame{};
  } while (progress < 1.0f);
}

// --- the flying coins

void TopUI::PlayCurrencyEffect(const engine::Vec3& startPositon, const engine::Vec3& scale,
                               std::function<void()> callback) {
  engine::Random& random = runtime().random();
  const bool calmer = CalmerModeOn();
  for (std::size_t i = 0; i < currencyIcons.size(); ++i) {
    // A fresh draw per coin, scaled by its index, so the first leaves at once.
    const float delay = random.FloatRange(0.1f, 0.3f) * static_cast<float>(i);
    StartSequence(
        IEFlyCoin(currencyIcons[i], calmer ? delay * kCalmerSpacingFactor : delay, startPositon, scale, calmer));
  }
  if (callback) StartSequence(IECallbackAfter(kEffectCallbackSeconds, std::move(callback)));
}

engine::Sequence TopUI::IEFlyCoin(engine::Ref<engine::Transform> coin, float delay, engine::Vec3 start,
                                  engine::Vec3 scale, bool calmer) {
  if (delay > 0.0f) co_await engine::WaitSeconds(delay);
  engine::Transform* t = coin.get();
  if (!t) co_return;
  t->SetPosition(start);
  t->SetLocalScale(scale);
  t->sceneObject().SetActive(true);
  // The icon's place when the coin leaves; a bar without an icon lets the
  // coin settle where it started.
  const engine::Vec3 target = imgCurrency ? imgCurrency->transform().position() : start;
  engine::Tweens::Of(runtime())
      .Move(*t, target, calmer ? kCoinFlightSeconds * kCalmerFlightFactor : kCoinFlightSeconds)
      .SetEase(calmer ? engine::Ease::InOutQuad : engine::Ease::InOutElastic)
      .OnComplete(*this, [this, coin] {
        if (engine::Transform* c = coin.get()) c->sceneObject().SetActive(false);
        ScaleIcon();
      });
}

engine::Sequence TopUI::IECallbackAfter(float seconds, std::function<void()> callback) {
  co_await engine::WaitSeconds(seconds);
  callback();
}

void TopUI::ScaleIcon() {
  engine::Image* icon = imgCurrency.get();
  if (!icon) return;
  engine::Tweens& tweens = engine::Tweens::Of(runtime());
  tweens.KillByTarget(*icon);
  tweens.KillByTarget(icon->sceneObject());
  icon->transform().SetLocalScale(engine::Vec3::One());
  tweens.PunchScale(icon->transform(), punchVector, 1.0f, 1, 1.0f);
}

// --- the buttons

void TopUI::ActiveButtons(bool isSetting, bool isPause) {
  SetShown(btnSetting, isSetting);
  SetShown(btnPause, isPause);
}

void TopUI::OnSettingButtonClicked() {
  PlayClick();
  ZKSDK::UI::UIHelper::ShowPopUp(POPUP_NAME::Setting);
  if (HomePanel::Exists()) HomePanel::Instance().SetOffModel();
}

void TopUI::OnPauseButtonClicked() {
  PlayClick();
  // The pause button is shown in the game scene only; a tap anywhere else has
  // no level to pause, and making a game manager here would start one.
  if (OnGameManager::Exists()) {
    OnGameManager::Instance().GamePause();
  } else {
    engine::log::Warning("TopUI: pause pressed with no level running");
  }
  ZKSDK::UI::UIHelper::ShowPopUp(POPUP_NAME::Pause);
}

void TopUI::OnAdminButtonClicked() {
  PlayClick();
  ++countAdmin;
  if (countAdmin > kAdminTaps) {
    countAdmin = 0;
    ZKSDK::UI::UIHelper::ShowPopUp(POPUP_NAME::Admin);
  }
}
