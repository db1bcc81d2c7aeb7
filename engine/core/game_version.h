#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/json/member_table.h"

namespace engine {

// Which build of the game is running: its release and the commit its sources
// came from. Every file the game writes with a format version of its own
// carries it beside that version, so a file found on disk tells which game
// wrote it; it is information, and no reader refuses a file for it.
//
//   json::Ordered file = {{"version", 1}};
//   StampGameVersion(file, runtime.device().gameVersion());  // + "gameVersion", "gameCommit"
//   std::optional<GameVersion> writer = StampedGameVersion(file);
struct GameVersion {
  std::string version = "0.0.0";
  // The commit's first twelve hex digits, with "-dirty" after them when the
  // sources had changes not yet committed; "unknown" for a build outside git.
  std::string commit = "unknown";

  // "0.1.0 (commit 1a2b3c4d5e6f)".
  std::string Text() const { return version + " (commit " + commit + ")"; }
  bool operator==(const GameVersion&) const = default;

  static constexpr auto Members() {
    return std::make_tuple(json::MemberOf("gameVersion", &GameVersion::version),
                           json::MemberOf("gameCommit", &GameVersion::commit));
  }
};

// Adds the version's members to a JSON object, beside what it holds.
template <class Json>
void StampGameVersion(Json& object, const GameVersion& game) {
  json::ForEachMember<GameVersion>([&](const auto& member) { object[member.name] = game.*member.field; });
}

// The version an object was stamped with; nullopt when it carries none (a
// file from before the stamp) or not as texts.
template <class Json>
[[nodiscard]] std::optional<GameVersion> StampedGameVersion(const Json& object) {
  if (!object.is_object()) return std::nullopt;
  GameVersion game;
  bool whole = true;
  json::ForEachMember<GameVersion>([&](const auto& member) {
    const auto it = object.find(member.name);
    whole = whole && it != object.end() && json::ReadExactKind(*it, game.*member.field);
  });
  return whole ? std::optional<GameVersion>(std::move(game)) : std::nullopt;
}

}  // namespace engine
