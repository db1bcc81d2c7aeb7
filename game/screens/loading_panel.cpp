#include "game/screens/loading_panel.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/music_player.h"

namespace {

constexpr float kMusicFadeSeconds = 0.1f;
// The loader holds at this progress until activation is allowed.
constexpr float kActivationPoint = 0.9f;
// While loading the bar shows half of the loader's progress.
constexpr float kLoadingShare = 0.5f;
// After the load the bar runs on for this much physics time, one fixed step
// per physics step.
constexpr float kFillSeconds = 1.0f;
// Left of the timer after the last step: a float timer counting 1.0 down in
// steps of 0.02 ends near 1e-8, not at 0, and must not buy a 51st step.
constexpr float kTimerRounding = 1e-4f;
constexpr double kFullBarSeconds = 0.2;

}  // namespace

void LoadingPanel::OnCreated() {
  ZK_PersistentSingleton::OnCreated();
  if (&Instance() == this) sceneObject().KeepAcrossScenes();
}

void LoadingPanel::GotoScene(const std::string& scene, Action action) {
  if (!action) {
    engine::log::Error(engine::Str("LoadingPanel: no action given for the change to '", scene, "'; staying here"));
    return;
  }
  if (!runtime().scenes().Has(scene)) {
    engine::log::Error(engine::Str("LoadingPanel: there is no scene named '", scene, "'; staying on '",
                                   runtime().scenes().activeScene(), "'"));
    return;
  }
  if (IsChangingScene()) {
    engine::log::Warning(engine::Str("LoadingPanel: already changing scene; the change to '", scene, "' is ignored"));
    return;
  }
  if (MusicPlayer::Exists()) MusicPlayer::Instance().SmoothPause(kMusicFadeSeconds, true);
  if (engine::SceneObject* screen = canvas.get()) screen->SetActive(true);
  _fadeOut = StartSequence(FadeOutScene(scene, std::move(action)));
}

void LoadingPanel::ActiveScene() {
  if (engine::SceneObject* screen = canvas.get()) screen->SetActive(false);
}

void LoadingPanel::SetFill(float amount) {
  if (engine::Image* bar = progressbar.get()) bar->SetFillAmount(amount);
  _fill = amount;
}

engine::Sequence LoadingPanel::FadeOutScene(std::string scene, Action action) {
  if (engine::SceneObject* screen = canvas.get()) screen->SetActive(true);
  _load = runtime().scenes().LoadAsync(scene);
  if (!_load.valid()) co_return;  // logged by the loader
  _load.SetAllowSceneActivation(false);
  while (!_load.isDone()) {
    if (_load.progress() >= kActivationPoint) _load.SetAllowSceneActivation(true);
    SetFill(_load.progress() * kLoadingShare);
    co_await engine::NextFrame{};
  }
  float timer = kFillSeconds;
  while (timer > kTimerRounding) {
    co_await engine::NextPhysicsStep{};
    const float step = runtime().clock().fixedDeltaTime();
    timer -= step;
    SetFill(std::min(1.0f, _fill + step));
  }
  SetFill(1.0f);
  co_await engine::WaitSeconds(kFullBarSeconds);
  _fadeIn = StartSequence(FadeInScene(std::move(action)));
}

engine::Sequence LoadingPanel::FadeInScene(Action action) {
  co_await engine::NextPhysicsStep{};
  action();
  if (!isLoad) {
    if (AdsManager::Exists()) AdsManager::Instance().RequestBanner();
    isLoad = true;
  }
}
