#include "game/session/on_game_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/runtime.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/ui_helper.h"
#include "game/actors/player_controller.h"
#include "game/config/remote_config.h"
#include "game/config/win_reward.h"
#include "game/data/data_manager.h"
#include "game/data/level_cycle.h"
#include "game/data/owed_reward.h"
#include "game/services/analytic_helper.h"

namespace {

// The life token of subscribers that are not engine objects: never expires.
std::weak_ptr<const void> Unowned() {
  // The static shared pointer keeps the token alive; a weak pointer to a local one would already
  // be expired on return.
  static const std::shared_ptr<const void> token = std::make_shared<char>(0);
  return token;
}

// One callback per notification kind, made once and reused for every
// notification of that kind.
const OnGameManager::EventCall kPrepare = [](IGameSubscriber& s) { s.GamePrepare(); };
const OnGameManager::EventCall kStart = [](IGameSubscriber& s) { s.GameStart(); };
const OnGameManager::EventCall kRevival = [](IGameSubscriber& s) { s.GameRevival(); };
const OnGameManager::EventCall kPause = [](IGameSubscriber& s) { s.GamePause(); };
const OnGameManager::EventCall kResume = [](IGameSubscriber& s) { s.GameResume(); };
const OnGameManager::EventCall kOver = [](IGameSubscriber& s) { s.GameOver(); };
const OnGameManager::EventCall kCompleted = [](IGameSubscriber& s) { s.GameCompleted(); };

}  // namespace

void OnGameManager::OnCreated() {
  ZK_Singleton::OnCreated();
  gameSubcribers.clear();
  CaculateScreen();
}

void OnGameManager::OnFirstFrame() { isLoaded = false; }

// --- the bus

void OnGameManager::AddSubcriber(IGameSubscriber& subscriber) {
  const auto* object = dynamic_cast<const engine::Object*>(&subscriber);
  // The life token lets CallEvent skip a destroyed component that never unsubscribed. Duplicates
  // are not filtered: a subscriber added twice is notified twice.
  gameSubcribers.push_back({&subscriber, object ? object->Life() : Unowned()});
}

void OnGameManager::RemoveSubcriber(IGameSubscriber& subscriber) {
  for (auto it = gameSubcribers.begin(); it != gameSubcribers.end(); ++it) {
    if (it->subscriber != &subscriber) continue;
    if (_notifying > 0) {
      it->subscriber = nullptr;  // the running notification walks by index
    } else {
      gameSubcribers.erase(it);
    }
    // Removes one registration per call, so a subscriber added twice has to be removed twice.
    return;
  }
}

void OnGameManager::CallEvent(const EventCall& call) {
  // A subscriber may die, leave or join while it is being notified: the walk
  // goes by index up to the count at the start (newcomers hear the next
  // notification), skips entries that left or whose component is gone, and
  // those are squeezed out once the outermost walk is over.
  ++_notifying;
  const std::size_t count = gameSubcribers.size();
  for (std::size_t i = 0; i < count; ++i) {
    // This reference must not be used after the call below: a subscriber may add another one, and
    // the vector may then reallocate.
    const Subscriber& s = gameSubcribers[i];
    if (s.subscriber == nullptr || s.life.expired()) continue;
    call(*s.subscriber);
  }
  if (--_notifying == 0) {
    std::erase_if(gameSubcribers, [](const Subscriber& s) { return s.subscriber == nullptr || s.life.expired(); });
  }
}

// --- transitions

void OnGameManager::GamePrepare() {
  engine::log::Info("----------GAME_PREPARE ON GAME MANAGER--------------");
  CurrencyOnGame = 0;
  game_State = GAME_STATE::GAME_PREPARE;
  AnalyticHelper::OnGame().LogGamePrepare();
  if (engine::SceneObject* coin = coinButton.get()) coin->SetActive(false);
  StartSequence(IEGamePrepare());
  LoadLevelEnemy();
  isLoaded = true;
  ZKSDK::UI::UIHelper::ShowPopUp(POPUP_NAME::BuyItem);
  if (PlayerController* player = playerController.get()) player->isDeath = false;
}

engine::Sequence OnGameManager::IEGamePrepare() {
  co_await engine::WaitUntil([this] { return isLoaded; });
  CallEvent(kPrepare);
  // One physics step passes between the notification and the freeze, so whatever the handlers set
  // up goes through a step before the clock stops.
  co_await engine::NextPhysicsStep{};
  // Frozen until the pre-level offer is chosen, which sets the scale back to 1.
  // The HUD lifts the loading screen at this same physics step: it waits for
  // it from its own GamePrepare.
  runtime().clock().SetTimeScale(0.0f);
}

void OnGameManager::GameStart() {
  // GameOver and GameCompleted measure the level's duration from here. There is no state guard, so
  // a repeated call restarts the measurement and notifies again.
  startTime = static_cast<float>(runtime().clock().time());
  gameMoneyEarned = 0;
  game_State = GAME_STATE::GAME_PLAY;
  AnalyticHelper::OnGame().LogGameStart();
  CallEvent(kStart);
}

void OnGameManager::GameRevival() {
  if (game_State == GAME_STATE::GAME_REVIVAL) return;
  game_State = GAME_STATE::GAME_REVIVAL;
  AnalyticHelper::OnGame().LogGameRevival();
  CallEvent(kRevival);
}

void OnGameManager::GamePause() {
  if (game_State == GAME_STATE::GAME_PAUSE) return;
  game_State = GAME_STATE::GAME_PAUSE;
  CallEvent(kPause);
  // The clock stops only after the subscribers have been told, so their handlers run before the
  // scale changes.
  runtime().clock().SetTimeScale(0.0f);
}

void OnGameManager::GameResume() {
  // Returns before touching the time scale, so this call does not restart a clock that was stopped
  // while the state was already GAME_PLAY.
  if (game_State == GAME_STATE::GAME_PLAY) return;
  game_State = GAME_STATE::GAME_PLAY;
  CallEvent(kResume);
  runtime().clock().SetTimeScale(1.0f);
}

namespace {
int SecondsSince(const engine::Runtime& rt, float startTime) {
  // Rounds to the nearest second: a start at 10.0 and an end at 72.6 give 63.
  return static_cast<int>(std::lround(rt.clock().time() - static_cast<double>(startTime)));
}
}  // namespace

void OnGameManager::GameOver() {
  if (game_State == GAME_STATE::GAME_COMPLETE || game_State == GAME_STATE::GAME_OVER) return;
  game_State = GAME_STATE::GAME_OVER;
  AnalyticHelper::OnGame().LogGameOver(SecondsSince(runtime(), startTime));
  CallEvent(kOver);
  ZKSDK::UI::UIHelper::ShowPopUp(POPUP_NAME::GameLose);
}

void OnGameManager::GameCompleted() {
  if (game_State == GAME_STATE::GAME_COMPLETE || game_State == GAME_STATE::GAME_OVER) return;
  game_State = GAME_STATE::GAME_COMPLETE;
  if (engine::SceneObject* coin = coinButton.get()) coin->SetActive(true);
  UserData& user = DataManager::User();
  {
    // The level advance and the reward it earns reach the disk as one: a kill
    // before the end popups pay cannot leave the level won and the reward
    // lost (the next start pays what is owed).
    engine::PreferenceGroup together(runtime().prefs());
    const int won = user.CurrentLevel();
    user.SetCurrentLevel(NextLevel(won));
    const WinReward reward = WinReward::From(CurrencyOnGame, RemoteConfig::Instance().rewardUnlockData);
    OwedLevelReward{.level = won,
                    .coins = reward.plain,
                    .plain = reward.plain,
                    .multiplied = reward.multiplied,
                    .progressStep = reward.progressStep}
        .Store(runtime().prefs());
  }
  AnalyticHelper::OnGame().LogGameClear(SecondsSince(runtime(), startTime));
  CallEvent(kCompleted);
}

// --- the camera rule

void OnGameManager::CaculateScreen() {
  // 16 / 9, compared with height over width, so the rule is meant for portrait screens.
  _tempFixed = 1.7777778f;
  const engine::DeviceFacts& device = runtime().device();
  if (device.screenWidth <= 0 || device.screenHeight <= 0) {
    engine::log::Warning(engine::Str("OnGameManager: screen ", device.screenWidth, " x ", device.screenHeight,
                                     " has no aspect ratio; the camera keeps its field of view"));
    return;
  }
  _temp = static_cast<float>(device.screenHeight) / static_cast<float>(device.screenWidth);
  if (!(_temp > _tempFixed)) return;
  // Half the excess over 16:9 widens the 60 degree view. For 1080 x 2400 the ratio is 2.2222, the
  // excess 0.4444 and its half 0.2222, giving 60 + 13.3 = 73.3 degrees.
  _temp = (_temp - _tempFixed) * 0.5f;
  if (engine::Camera* camera = cameraInGame.get()) camera->SetFieldOfView(60.0f + _temp * 60.0f);
}

// --- forwarders

engine::Joystick* OnGameManager::GetJoystick() const {
  const IGameHud* hud = gamePanel.get();
  return hud ? hud->GetJoystick() : nullptr;
}

void OnGameManager::ShowNotifyInGame(const char* textId) {
  if (IGameHud* hud = gamePanel.get()) hud->ShowNotifyInGame(textId);
}

void OnGameManager::HideButtonSkill() {
  if (IGameHud* hud = gamePanel.get()) hud->HideButtonSkill();
}

void OnGameManager::ShowTextLevel() {
  if (IGameHud* hud = gamePanel.get()) hud->SetActiveTextLevel();
}

void OnGameManager::SetUpNumberBombSkill() {
  if (IGameHud* hud = gamePanel.get()) hud->SetUpNumberBombSkill();
}
