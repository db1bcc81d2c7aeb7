#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/replay/replay_records.h"
#include "engine/prefs/preference_store.h"

namespace engine {
class Runtime;
}

namespace app::replay {

// The start of a run as the runtime holds it just before the first scene:
// this build, its device, the ad settings in force and every preference.
// The caller adds who plays and the first scene.
ReplayStart CaptureStart(engine::Runtime& runtime, std::uint64_t seed, std::int64_t calendarStart);

// A preference store holding what the run started with: a playback's, in
// memory, so the player's own file is never touched.
std::unique_ptr<engine::PreferenceStore> StartingPreferences(const ReplayStart& start);

// Whether this build plays a replay recorded by `recorded`. Another release
// is refused (its game may differ anywhere); another commit of the same
// release plays, warned about, since the format is the same.
struct VersionVerdict {
  bool plays = true;
  // Empty for the very build that recorded it; else the warning or refusal,
  // naming both builds.
  std::string message;
};
VersionVerdict CheckVersion(const engine::GameVersion& recorded, const engine::GameVersion& running);

}  // namespace app::replay
