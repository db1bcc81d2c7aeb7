/*
 * Fills the framework's hook table for one run with lambdas that call the game's services. They
 * capture nothing and look up their service when called, so installing them touches none of the
 * services. Ad events and ad formats pass through the two mapping functions on the way to
 * analytics and the telemetry log.
 */
#include "game/services/framework_hooks.h"

#include <optional>
#include <string>

#include "framework/game_hooks.h"
#include "game/data/data_manager.h"
#include "game/services/analytic_helper.h"
#include "game/services/app_helper.h"
#include "game/services/log_events.h"
#include "game/services/sound_manager.h"
#include "publisher_sdk/mediation/mediation_info.h"
#include "telemetry/log_manager.h"

namespace {

const char* NameOf(ZKSDK::AdEvent event) {
  switch (event) {
    case ZKSDK::AdEvent::RewardedRequest: return LOG_AD::rad_request;
    case ZKSDK::AdEvent::RewardedNotAvailable: return LOG_AD::rad_not_availiable;
    case ZKSDK::AdEvent::RewardedComplete: return LOG_AD::rad_complete;
    case ZKSDK::AdEvent::InterstitialRequest: return LOG_AD::iad_request;
    case ZKSDK::AdEvent::InterstitialNotAvailable: return LOG_AD::iad_not_availiable;
    case ZKSDK::AdEvent::InterstitialSuccess: return LOG_AD::iad_success;
  }
  // Reached only by a value without a case above, which logEvent would then log under an empty
  // name.
  return "";
}

// Every format other than Interstitial counts as a rewarded video, so a further format needs its
// own branch here.
OSNet::AdsType TypeOf(platform::AdFormat format) {
  return format == platform::AdFormat::Interstitial ? OSNet::AdsType::Interstitial : OSNet::AdsType::RewardedVideo;
}

}  // namespace

void InstallFrameworkHooks(engine::Runtime& runtime) {
  ZKSDK::GameHooks& hooks = ZKSDK::GameHooks::Of(runtime);
  hooks.isSoundOn = [] { return DataManager::Global().IsSoundOn(); };
  hooks.playButtonClick = [] { SoundManager::Instance().PlayGameButton(); };

  hooks.appUrl = [] { return AppHelper::GetAppUrl(); };

  // Tests for existence first, so that asking does not create the data manager, and answers false
  // while there is no global data.
  hooks.isAdmin = [] {
    if (!DataManager::Exists()) return false;
    const GlobalData* global = DataManager::Instance().globalData.get();
    return global != nullptr && global->IsAdmin();
  };
  hooks.logEvent = [](ZKSDK::AdEvent event) { AnalyticHelper::LogEvent(NameOf(event)); };
  // Absent mediation information stays nullopt, so the caller can tell it from a network whose
  // fields are empty.
  hooks.availableAdsInformation = []() -> std::optional<ZKSDK::AdNetwork> {
    const std::optional<TarvoSDK::AdsInformation> info = TarvoSDK::MediationInfo::GetAvailableAdsInformation();
    if (!info) return std::nullopt;
    return ZKSDK::AdNetwork{info->Id(), info->Detail(), info->Name()};
  };
  hooks.logAds = [](platform::AdFormat type, const std::string& adId, const std::string& adSource,
                    const std::string& adName, const std::string& where,
                    int level) { OSNet::LogManager::LogAds(TypeOf(type), adId, adSource, adName, where, level); };
  hooks.updateLogAds = [](bool success) {
    OSNet::LogManager::UpdateLogAds(success ? OSNet::AdsStatus::Success : OSNet::AdsStatus::Fail);
  };
}
