#pragma once

#include <string>
#include <tuple>

#include "engine/json/member_table.h"

// The remote version gate (no reader in the game yet).
struct VersioningRemoteData {
  bool ForceUpdate = false;
  std::string LastVersion = "0.2.1";

  static constexpr auto Members() {
    using engine::json::MemberOf;
    return std::make_tuple(MemberOf("ForceUpdate", &VersioningRemoteData::ForceUpdate),
                           MemberOf("LastVersion", &VersioningRemoteData::LastVersion));
  }
  bool operator==(const VersioningRemoteData&) const = default;
};
