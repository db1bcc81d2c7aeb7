// The mediation plug-in's text: records of "~~~"-separated fields between
// "$$$", each with a JSON configuration, read for both ad lists; each network
// found is then written into an ad log, as the ad manager does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/json/outside_json.h"
#include "publisher_sdk/mediation/mediation_info.h"
#include "telemetry/client_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (auto list : {TarvoSDK::MediationInfo::List::RewardedVideo, TarvoSDK::MediationInfo::List::Interstitial}) {
    for (const TarvoSDK::AdsInformation& info : TarvoSDK::MediationInfo::Parse(text, list)) {
      OSNet::CSAdLog log;
      log.adId = info.Id();
      log.adSource = info.Name();
      log.adName = info.Detail();
      (void)engine::json::Dump(log.ToLoggedJson());
    }
  }
  return 0;
}
