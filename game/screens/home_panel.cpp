/*
 * Runs the home screen: it dresses the figure, shows the level and answers the play, skin and
 * video buttons. The video reward is a loop around _tmpRewardVideo: SetupVideoRewardButton picks a
 * table entry from the stored count of watched videos, a completed video pays that entry and
 * raises the count, and the button is set up again for the next one. An index of -1 stands for an
 * empty table and makes the video button refuse.
 */
#include "game/screens/home_panel.h"
#include "game/data/text_ids.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/music_player.h"
#include "framework/ui/popup_names.h"
#include "framework/ui/screen_helpers.h"
#include "framework/ui/ui_helper.h"
#include "game/actors/player_modelling.h"
#include "game/config/remote_config.h"
#include "game/data/data_manager.h"
#include "game/data/items/global_config.h"
#include "game/data/level_cycle.h"
#include "game/screens/loading_panel.h"
#include "game/screens/scene_changes.h"
#include "game/screens/top_ui.h"
#include "game/services/analytic_helper.h"
#include "game/services/sound_manager.h"

namespace {

constexpr const char* kPlacement = "rad_h_currency";
constexpr const char* kEventRequest = "rad_h_currency_request";
constexpr const char* kEventComplete = "rad_h_currency_complete";
constexpr const char* kEventFail = "rad_h_currency_fail";
constexpr float kMusicFadeSeconds = 0.5f;

// Silent without a sound manager, so the press itself still goes through.
void PlayClick() {
  if (SoundManager::Exists()) SoundManager::Instance().PlayGameButton();
}

const OrderedMap<int, RewardVideoCurrencyData>& RewardTable() {
  return RemoteConfig::Instance().rewardVideoCurrencyData;
}

}  // namespace

void HomePanel::OnCreated() {
  ZK_PersistentSingleton::OnCreated();
  if (&Instance() != this) return;  // a duplicate, on its way out
  WireButton(btnPlay, *this, &HomePanel::OnPlayButtonClicked, "play");
  WireButton(btnSkin, *this, &HomePanel::OnSkinButtonClicked, "skin");
  WireButton(btnVideo, *this, &HomePanel::OnVideoButtonClicked, "video");
  SetupVideoRewardButton();
}

void HomePanel::OnFirstFrame() {
  // The top bar and the loading screen are both optional; the figure and the level are set up
  // without them too.
  if (TopUI::Exists()) TopUI::Instance().ActiveButtons(true, false);
  if (LoadingPanel::Exists()) LoadingPanel::Instance().ActiveScene();
  SetUpModel();
  SetTextLevel();
}

void HomePanel::SetupHomePanel() {
  MusicPlayer& music = MusicPlayer::Instance();
  // The home track is set before the fade-in is started, so the fade applies to it.
  music.SetupAudioMusic(MUSIC_TYPE::HOME);
  music.SmoothPlay(kMusicFadeSeconds);
}

// --- the figure

void HomePanel::SetOnModel() {
  // The title block is switched along with the figure, and also when there is no figure at all.
  if (engine::SceneObject* block = titleBlock.get()) block->SetActive(true);
  PlayerModelling* model = playerModelling.get();
  if (!model) return;
  model->sceneObject().SetActive(true);
  model->PlayAnimIdleHome();
}

// Deactivates the figure without destroying it. SetOnModel brings the same figure back and does
// not dress it, so changed items show only after SetUpModel.
void HomePanel::SetOffModel() {
  if (engine::SceneObject* block = titleBlock.get()) block->SetActive(false);
  if (PlayerModelling* model = playerModelling.get()) model->sceneObject().SetActive(false);
}

void HomePanel::SetUpModel() {
  PlayerModelling* model = playerModelling.get();
  if (!model) {
    engine::log::Warning("HomePanel: no figure to dress");
    return;
  }
  // The catalogue repeats its last answer for the categories it does not
  // keep, so this order decides what the hat, emoji and weapon hooks get.
  GlobalConfig& catalogue = GlobalConfig::Instance();
  model->PlayAnimIdleHome();
  model->SetupSkin(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::SKIN));
  model->SetupEmoji(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::EMOJI));
  model->SetUpHat(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::HAT));
  model->SetUpPet(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::PET));
  model->SetUpWeapon(catalogue.GetIdItemShopCharacter(E_ITEM_CATEGORY::WEAPON));
}

void HomePanel::SetTextLevel() {
  // ShownLevel turns the stored level into the number to display, as it does for the caption in
  // the game.
  if (engine::Text* text = txtLevel.get()) text->SetNumber(ShownLevel(DataManager::User().CurrentLevel()));
}

// --- the video reward

void HomePanel::SetupVideoRewardButton() {
  const auto& table = RewardTable();
  if (table.Empty()) {
    engine::log::Error("HomePanel: the video reward table has no entries; the video offers nothing");
    // Marks that there is nothing to offer; OnVideoButtonClicked tests for a negative index before
    // it asks for an ad.
    _tmpRewardVideo = -1;
    if (engine::Text* text = textCurrencyAds.get()) text->SetText("");
    return;
  }
  // The empty table has to be dealt with above: a count of 0 would make this -1, and std::clamp
  // needs its lower bound not to exceed the upper one.
  const int last = static_cast<int>(table.Count()) - 1;
  // The stored count comes from the device's store: a negative one offers the first entry.
  _tmpRewardVideo = std::clamp(DataManager::User().TimeSawReward(), 0, last);
  // At takes the position in the ordered table, not the entry's int key.
  const int amount = table.At(static_cast<std::size_t>(_tmpRewardVideo)).second.valueCurrency;
  if (engine::Text* text = textCurrencyAds.get()) text->SetTextId(text_id::kAmount, {amount});
}

void HomePanel::OnPlayButtonClicked() {
  PlayClick();
  scene_changes::GotoGame();
}

void HomePanel::OnSkinButtonClicked() {
  PlayClick();
  ZKSDK::UI::UIHelper::ShowPopUp(POPUP_NAME::InGameShop);
  // Nothing else here hides the figure and the title, which would otherwise stay active behind the
  // shop.
  SetOffModel();
}

void HomePanel::OnVideoButtonClicked() {
  PlayClick();
  // Refused before the request event, so an empty table logs no request and asks for no ad.
  if (_tmpRewardVideo < 0) {
    engine::log::Error("HomePanel: no video reward to offer (the reward table is empty)");
    return;
  }
  const int level = DataManager::User().CurrentLevel();
  // A member and not a local, since the callbacks below still read it after this method has
  // returned.
  eventParams.Clear();
  eventParams.Set("level", level);
  AnalyticHelper::LogEvent(kEventRequest, level, eventParams);
  const engine::Ref<HomePanel> self(this);
  AdsManager::Instance().ShowRewardedAds(
      [self, level] {
        HomePanel* panel = self.get();
        if (!panel) return;
        AnalyticHelper::LogEvent(kEventComplete, level, panel->eventParams);
        panel->OnVideoCompleted();
      },
      [self, level](ZKSDK::Advertising::ShowAdsResult result) {
        HomePanel* panel = self.get();
        // Other results, unlike a missing video, are not logged as failures.
        if (!panel || result != ZKSDK::Advertising::ShowAdsResult::AdsNotAvailable) return;
        AnalyticHelper::LogEvent(kEventFail, level, panel->eventParams);
      },
      kPlacement, level, false);
}

void HomePanel::OnVideoCompleted() {
  const auto& table = RewardTable();
  const int index = _tmpRewardVideo;
  // The table is read again after the video, so the index chosen earlier is checked against its
  // present size.
  if (index < 0 || index >= static_cast<int>(table.Count())) {
    engine::log::Error(engine::Str("HomePanel: no video reward at entry ", index, "; nothing paid"));
    return;
  }
  // Read now and carried by value: the coin effect may call pay later, and the amount must not
  // depend on the table at that time.
  const int value = table.At(static_cast<std::size_t>(index)).second.valueCurrency;
  const engine::Ref<HomePanel> self(this);
  // The coins and the count are stored even if the panel has gone by then; only the button's
  // refresh needs the panel.
  auto pay = [self, value] {
    if (TopUI::Exists()) {
      TopUI::Instance().AddCurrency(value);
    } else {
      UserData& user = DataManager::User();
      user.SetCurrency(user.Currency() + value);
    }
    UserData& user = DataManager::User();
    // A count going from 1 to 2 moves the offer from entry 1 to entry 2, so this has to come
    // before the button is set up again.
    user.SetTimeSawReward(user.TimeSawReward() + 1);
    if (HomePanel* panel = self.get()) panel->SetupVideoRewardButton();
  };
  engine::Button* from = btnVideo.get();
  // The effect needs the bar as its target and the button as its starting point; with either
  // missing, the same pay runs directly.
  if (!TopUI::Exists() || !from) {
    // No bar to fly the coins to: the reward is paid at once.
    engine::log::Warning("HomePanel: no top bar or video button for the coins; paying at once");
    pay();
    return;
  }
  TopUI::Instance().PlayCurrencyEffect(from->transform().position(), engine::Vec3::One(), pay);
}
