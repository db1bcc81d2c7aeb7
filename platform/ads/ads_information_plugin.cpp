/*
 * Resolves a by-name plug-in call in two steps: the class and method names pick an ad format, then
 * the runtime's mediation supplies that format's records. A miss comes back as an answer with ok
 * false and an error text.
 */
#include "platform/ads/ads_information_plugin.h"

#include <optional>

#include "platform/ads/ad_mediation.h"

namespace platform {

namespace {

PluginAnswer Failure(std::string error) {
  PluginAnswer a;
  a.error = std::move(error);
  return a;
}

}  // namespace

PluginAnswer CallAdsInformationPlugin(engine::Runtime& runtime, std::string_view className, std::string_view method) {
  const std::string missingClass = "class not found: " + std::string(className);
  if (className != kAdsInformationClass) return Failure(missingClass);
  std::optional<AdFormat> format;
  if (method == "GetAdsInformation") format = AdFormat::RewardedVideo;
  if (method == "GetInterstitialInformation") format = AdFormat::Interstitial;
  if (!format) return Failure("no static method " + std::string(method) + " on " + std::string(className));
  std::optional<std::string> records = AdMediation::Of(runtime).ServingNetworks(*format);
  // Absent records count as the plug-in not being installed, so the error matches that of an
  // unknown class.
  if (!records) return Failure(missingClass);
  PluginAnswer a;
  a.ok = true;
  a.text = std::move(*records);
  return a;
}

}  // namespace platform
