#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/member_table.h"
#include "game/config/reward_video_currency_data.h"
#include "remote_config/ordered_map.h"

// The currency-video table's text: {"rewardVideoCurrency": [{"stt": 1, "valueCurrency": 100}, ...]}.
class RewardVideoCurrencyContainer {
 public:
  std::vector<RewardVideoCurrencyData> rewardVideoCurrency;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("rewardVideoCurrency", &RewardVideoCurrencyContainer::rewardVideoCurrency));
  }

  // The entries keyed by stt, in array order. A repeated stt keeps the first
  // entry and logs "Duplicate: <stt>". No rewardVideoCurrency member (or
  // null) is an empty table; a text that is not a JSON object gives nothing.
  [[nodiscard]] static std::optional<OrderedMap<int, RewardVideoCurrencyData>> JsonDecode(std::string_view json);
  // The inverse for a map keyed by texts: the entries in map order.
  static std::string JsonEncode(const OrderedMap<std::string, RewardVideoCurrencyData>& map);
};
