#pragma once

#include <optional>
#include <string>
#include <vector>

#include "publisher_sdk/mediation/ads_information.h"

namespace TarvoSDK {

// Which ad networks the mediation is serving through, read from the
// publisher's platform-side plug-in, for the telemetry log. Main thread.
//
//   if (auto info = TarvoSDK::MediationInfo::GetAvailableAdsInformation()) log(info->Name());
//
// Nothing here fails loudly: a plug-in that cannot be reached gives an empty
// text, a record that does not parse is skipped, each with an error line.
class MediationInfo {
 public:
  // Which of the plug-in's two lists a text is.
  enum class List { RewardedVideo, Interstitial };

  // The plug-in's texts; empty (and an error line) when it cannot be reached.
  static std::string GetAdsInformationString();
  static std::string GetInterstitialInformationString();
  // The texts parsed.
  static std::vector<AdsInformation> GetAdsInformation();
  static std::vector<AdsInformation> GetInterstitialInformation();
  // The first entry that is available, if any.
  [[nodiscard]] static std::optional<AdsInformation> GetAvailableAdsInformation();
  [[nodiscard]] static std::optional<AdsInformation> GetAvailableInterstitialInformation();

  // The parse behind GetAdsInformation / GetInterstitialInformation: records
  // split at "$$$", fields at "~~~" (empty pieces dropped), four fields each:
  // an index, the network's name, its state (1: available) and its
  // configuration object. The id is the configuration's placementId,
  // PlacementId, adUnitId, zoneId or unitId (the first present); a blank one
  // takes the next unused entry of the list's instances in the
  // configuration's controllerConfig.instancesMap (the k-th record that needs
  // one takes entry k), else "default".
  [[nodiscard]] static std::vector<AdsInformation> Parse(const std::string& text, List list);
};

}  // namespace TarvoSDK
