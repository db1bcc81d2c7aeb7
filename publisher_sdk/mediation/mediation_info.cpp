#include "publisher_sdk/mediation/mediation_info.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/outside_json.h"
#include "engine/runtime/runtime.h"
#include "platform/ads/ads_information_plugin.h"

namespace TarvoSDK {

namespace {

using nlohmann::json;

// Tried in this order; JSON keys are case-sensitive, hence both spellings of the first.
constexpr const char* kIdMembers[] = {"placementId", "PlacementId", "adUnitId", "zoneId", "unitId"};

// Drops empty pieces, so "a~~~~~~b" gives two pieces, not three, and later fields move down one
// index. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t at = text.find(separator);
    const std::string_view piece = text.substr(0, at);
    if (!piece.empty()) pieces.push_back(piece);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + separator.size());
  }
  return pieces;
}

// The casts matter: isspace is undefined for a negative char, which non-ASCII bytes can be.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A whole integer, surrounding blanks allowed; -1 otherwise.
int IntOrMinusOne(std::string_view s) {
  s = Trim(s);
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what rejects "1x";
  // " 1 " gives 1, while an overflow gives -1.
  return error == std::errc() && end == s.data() + s.size() && !s.empty() ? value : -1;
}

bool IsBlank(std::string_view s) { return Trim(s).empty(); }

std::string TextOf(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return engine::json::Dump(value);
}

// The first id member present, as text.
std::string OwnId(const json& configuration) {
  for (const char* member : kIdMembers) {
    // A member that is present ends the search even when its value is null or blank.
    if (auto it = configuration.find(member); it != configuration.end()) return TextOf(*it);
  }
  return {};
}

// controllerConfig.instancesMap.<list>[0].instances, or null when any step is
// missing or of another kind.
const json* Instances(const json& configuration, MediationInfo::List list) {
  const auto controller = configuration.find("controllerConfig");
  if (controller == configuration.end() || !controller->is_object()) return nullptr;
  const auto map = controller->find("instancesMap");
  if (map == controller->end() || !map->is_object()) return nullptr;
  const auto groups = map->find(list == MediationInfo::List::RewardedVideo ? "rewardedVideo" : "interstitial");
  // The emptiness check must precede front(), which is undefined on an empty array.
  if (groups == map->end() || !groups->is_array() || groups->empty() || !groups->front().is_object()) return nullptr;
  const auto instances = groups->front().find("instances");
  if (instances == groups->front().end() || !instances->is_array()) return nullptr;
  return &*instances;
}

std::string CallPlugin(const char* method) {
  const platform::PluginAnswer answer =
      platform::CallAdsInformationPlugin(engine::Runtime::Get(), platform::kAdsInformationClass, method);
  if (!answer.ok) {
    engine::log::Error("MediationInfo: " + answer.error);
    return {};
  }
  return answer.text;
}

// Returns a copy, because callers pass a temporary list that is gone once they return.
std::optional<AdsInformation> FirstAvailable(const std::vector<AdsInformation>& list) {
  const auto it = std::find_if(list.begin(), list.end(), [](const AdsInformation& a) { return a.Available(); });
  if (it == list.end()) return std::nullopt;
  return *it;
}

}  // namespace

std::string MediationInfo::GetAdsInformationString() { return CallPlugin("GetAdsInformation"); }

std::string MediationInfo::GetInterstitialInformationString() { return CallPlugin("GetInterstitialInformation"); }

std::vector<AdsInformation> MediationInfo::GetAdsInformation() {
  return Parse(GetAdsInformationString(), List::RewardedVideo);
}

std::vector<AdsInformation> MediationInfo::GetInterstitialInformation() {
  return Parse(GetInterstitialInformationString(), List::Interstitial);
}

std::optional<AdsInformation> MediationInfo::GetAvailableAdsInformation() {
  return FirstAvailable(GetAdsInformation());
}

std::optional<AdsInformation> MediationInfo::GetAvailableInterstitialInformation() {
  return FirstAvailable(GetInterstitialInformation());
}

std::vector<AdsInformation> MediationInfo::Parse(const std::string& text, List list) {
  const char* logName = list == List::RewardedVideo ? "GetAdsInformation: " : "GetInterstitialInformation: ";
  std::vector<AdsInformation> out;
  std::size_t instancesTaken = 0;
  for (const std::string_view record : Split(text, "$$$")) {
    try {
      const std::vector<std::string_view> fields = Split(record, "~~~");
      if (fields.size() < 4) {
        engine::log::Error(engine::Str(logName, "a record needs 4 fields, this one has ", fields.size()));
        continue;
      }
      // Field 0, the record's index, means nothing to the log.
      const int state = IntOrMinusOne(fields[2]);
      std::string why;
      const json configuration = engine::json::ParseOutside(fields[3], &why);
      if (configuration.is_discarded()) {
        engine::log::Error(engine::Str(logName, "the configuration is ", why));
        continue;
      }
      if (!configuration.is_object()) {
        engine::log::Error(engine::Str(logName, "the configuration is not a JSON object"));
        continue;
      }
      std::string id = OwnId(configuration);
      if (IsBlank(id)) {
        const json* instances = Instances(configuration, list);
        if (instances && instancesTaken < instances->size() && (*instances)[instancesTaken].is_string()) {
          id = (*instances)[instancesTaken].get<std::string>();
          ++instancesTaken;
        }
      }
      if (IsBlank(id)) id = "default";
      AdsInformation info;
      info.SetName(std::string(fields[1]));
      info.SetAvailable(state == 1);
      info.SetId(std::move(id));
      info.SetDetail(std::string(fields[3]));
      out.push_back(std::move(info));
    } catch (const std::exception& e) {
      engine::log::Error(engine::Str(logName, e.what()));
    }
  }
  return out;
}

}  // namespace TarvoSDK
