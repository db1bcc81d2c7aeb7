#pragma once

#include <tuple>

#include "engine/json/member_table.h"

// One entry of the currency-video table: the k-th video watched pays the
// entry at position min(k, count - 1).
struct RewardVideoCurrencyData {
  int stt = 0;  // the entry's key
  int valueCurrency = 0;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("stt", &RewardVideoCurrencyData::stt),
                           MemberOf("valueCurrency", &RewardVideoCurrencyData::valueCurrency));
  }
  bool operator==(const RewardVideoCurrencyData&) const = default;
};
