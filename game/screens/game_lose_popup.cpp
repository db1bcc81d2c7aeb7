/*
 * Presents the defeat: before the content shows, the lose sound plays and the figure is dressed in
 * the items in use; once it is shown, an interstitial is requested. Both buttons ignore taps until
 * that request has ended and set isReady, and _isClicked lets only the first accepted tap change
 * the scene.
 */
#include "game/screens/game_lose_popup.h"

#include "framework/ads/ads_manager.h"
#include "framework/ui/screen_helpers.h"
#include "game/actors/player_modelling.h"
#include "game/data/items/global_config.h"
#include "game/screens/scene_changes.h"
#include "game/screens/top_ui.h"
#include "game/services/sound_manager.h"
#include "game/session/on_game_manager.h"

void GameLosePopup::OnCreated() {
  isReady = false;
  PopupUI::OnCreated();
  if (destroyRequested()) return;
  WireButton(btnRetry, *this, &GameLosePopup::OnButtonRetryClicked, "retry");
  WireButton(btnNoThank, *this, &GameLosePopup::OnButtonNoThankClicked, "no thanks");
}

void GameLosePopup::OnDestroyed() {
  // The figure's stage is destroyed explicitly with the popup, if it still exists.
  if (engine::SceneObject* stage = figureStage.get()) runtime().Destroy(*stage);
  PopupUI::OnDestroyed();
}

void GameLosePopup::WillShowContent() {
  PopupUI::WillShowContent();
  if (OnGameManager::Exists()) OnGameManager::Instance().OffModelEndGame();
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(false, false);
  SoundManager::Instance().PlayGameLose();
  SetUpAnim();
}

void GameLosePopup::SetUpAnim() {
  GlobalConfig& catalogue = GlobalConfig::Instance();
  if (PlayerModelling* model = playerModelling.get()) {
    model->SetupSkin(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN));
    model->SetupEmojiSad(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::EMOJI));
    model->SetUpHat(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::HAT));
    model->SetUpPet(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::PET));
    model->PlayAnimLoser();
  }
  // Comes after the item ids are read, so the figure is dressed before trial items are switched
  // off.
  catalogue.SetOffTrialItemShopCharacter();
}

void GameLosePopup::DidShowContent() {
  PopupUI::DidShowContent();
  // Serves both outcomes of the ad: without it on the failure path the buttons would stay dead.
  // The reference covers a popup destroyed meanwhile.
  const auto ready = [self = engine::Ref<GameLosePopup>(this)] {
    if (GameLosePopup* popup = self.get()) popup->isReady = true;
  };
  AdsManager::Instance().ShowInterstitialAd(
      ready, [ready](ZKSDK::Advertising::ShowAdsResult) { ready(); }, "iad_game_lose", 0, false);
}

void GameLosePopup::OnButtonRetryClicked() {
  if (!isReady || _isClicked) return;
  _isClicked = true;
  // The level index was not advanced: the same level is prepared again.
  scene_changes::GotoGame();
}

void GameLosePopup::OnButtonNoThankClicked() {
  if (!isReady || _isClicked) return;
  _isClicked = true;
  scene_changes::GotoHome();
}
