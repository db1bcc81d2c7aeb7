#pragma once

#include <string>
#include <tuple>

#include "remote_config/record_members.h"

// The remote version gate (no reader in the game yet).
struct VersioningRemoteData {
  bool ForceUpdate = false;
  std::string LastVersion = "0.2.1";

  static constexpr auto Members() {
    return std::make_tuple(MemberOf("ForceUpdate", &VersioningRemoteData::ForceUpdate),
                           MemberOf("LastVersion", &VersioningRemoteData::LastVersion));
  }
  bool operator==(const VersioningRemoteData&) const = default;
};
