#pragma once

#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace platform {

// The publisher's platform-side plug-in that tells which ad networks serve,
// reached the way the game reaches any platform class: by the class's name and
// a static method's name, with a text for an answer.
//
//   PluginAnswer a = CallAdsInformationPlugin(rt, kAdsInformationClass, "GetAdsInformation");
//   if (!a.ok) log(a.error);
//
// Its static methods: "GetAdsInformation" (the rewarded-video networks) and
// "GetInterstitialInformation", each answering with the mediation's records
// (AdMediation::ServingNetworks).
inline constexpr const char* kAdsInformationClass = "tarvo.mediationinfo.AdsInformation";

struct PluginAnswer {
  bool ok = false;
  std::string text;   // when ok
  std::string error;  // when not: what went wrong, for the log
};

// Fails when no such class is installed (also when the ad SDK in use ships
// without the plug-in) or the class has no such static method.
PluginAnswer CallAdsInformationPlugin(engine::Runtime& runtime, std::string_view className, std::string_view method);

}  // namespace platform
