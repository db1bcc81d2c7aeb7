#pragma once

#include <tuple>

#include "engine/json/member_table.h"

// Interstitial pacing as the remote configuration carries it (no reader in
// the game yet).
struct InterAdConfigs {
  bool Enable = true;
  int DelayFirst = 70;
  int DelayBetween = 30;

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("Enable", &InterAdConfigs::Enable),
                           MemberOf("DelayFirst", &InterAdConfigs::DelayFirst),
                           MemberOf("DelayBetween", &InterAdConfigs::DelayBetween));
  }
  bool operator==(const InterAdConfigs&) const = default;
};
