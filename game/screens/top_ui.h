#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vec3.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/singleton/zk_singletons.h"
#include "game/session/i_game_subscriber.h"

// The top bar of the home and game scenes: the currency counter with its
// counting animation and flying coins, and the settings, pause and hidden
// admin buttons. In the game scene it follows the level as a subscriber: the
// counter shows the level's currency from the level's preparation on, and the
// stored currency again once the level is lost or won.
class TopUI : public ZKSDK::Singleton::ZK_Singleton<TopUI>, public IGameSubscriber {
 public:
  engine::Ref<engine::Button> btnSetting;
  engine::Ref<engine::Button> btnPause;
  engine::Ref<engine::Image> imgCurrency;
  engine::Ref<engine::Button> btnAdmin;
  engine::Ref<engine::Text> textCurrency;
  const engine::Vec3 punchVector{1.05f, 1.05f, 1.0f};
  // The coin sprites the flying-coin effect uses.
  std::vector<engine::Ref<engine::Transform>> currencyIcons;
  int countAdmin = 0;

  void GamePrepare() override { SetCurrencyInGame(0); }
  void GameStart() override {}
  void GameRevival() override {}
  void GamePause() override {}
  void GameResume() override {}
  void GameOver() override { SetCurrencyEndGame(); }
  void GameCompleted() override { SetCurrencyEndGame(); }

  // Adds to the stored currency at once and runs the counter over 0.2 s.
  void AddCurrency(int value);
  // Runs the counter from the level's currency to it + value; stores nothing.
  void SetCurrencyInGame(int value);
  // Shows the stored currency at once.
  void SetCurrencyEndGame();
  // Coins fly from a world position to the currency icon (more slowly, and
  // without overshoot, in the settings' calmer mode); `callback` runs 2 s
  // (game time) after the call.
  void PlayCurrencyEffect(const engine::Vec3& startPositon, const engine::Vec3& scale, std::function<void()> callback);
  void ScaleIcon();
  void ActiveButtons(bool isSetting, bool isPause);
  void OnSettingButtonClicked();
  void OnPauseButtonClicked();
  void OnAdminButtonClicked();
  engine::Sequence IEShowAnimRunTextCurrency(int startCurrency, int endCurrency, float time);

 protected:
  void OnCreated() override;
  // Subscribes to the level, in a scene that has one.
  void OnFirstFrame() override;
  void OnEnabled() override;

 private:
  // Shows `value` in the counter at once.
  void ShowCurrency(int value);
  // Stops the running counter animation and starts one from `from` to `to`.
  void RunCounter(int from, int to);
  // One coin of the flying-coin effect, leaving after `delay` seconds.
  engine::Sequence IEFlyCoin(engine::Ref<engine::Transform> coin, float delay, engine::Vec3 start, engine::Vec3 scale,
                             bool calmer);
  engine::Sequence IECallbackAfter(float seconds, std::function<void()> callback);

  engine::SequenceHandle _counter;
};
