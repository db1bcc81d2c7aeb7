/*
 * Gathers what a run starts from, turns such a start back into a preference store for a playback,
 * and decides whether this build may play a given recording. The first two are counterparts: the
 * preferences CaptureStart reads, less the telemetry identity, are those StartingPreferences puts
 * back.
 */
#include "app/replay/replay_start.h"

#include "content/app_identity.h"
#include "engine/core/log.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/runtime/runtime.h"
#include "platform/settings/deployment.h"
#include "telemetry/account_manager.h"

namespace app::replay {

// Everything but the seed and the calendar start is read from the runtime at the moment of the
// call, so call it before the run changes any preference.
ReplayStart CaptureStart(engine::Runtime& runtime, std::uint64_t seed, std::int64_t calendarStart) {
  ReplayStart start;
  start.game = content::ThisBuild();
  start.seed = seed;
  start.calendarStart = calendarStart;
  start.device = DeviceRecord::Of(runtime.device());
  start.ads = platform::Deployment::Of(runtime).settings.ads;
  start.preferences = runtime.prefs().AllValues();
  // The installation's telemetry identity plays no part in a run, and a
  // replay goes with bug reports.
  for (const char* key : {OSNet::AccountManager::kDeviceIdKey, OSNet::AccountManager::kFcmTokenKey,
                          OSNet::AccountManager::kCodeKey, OSNet::AccountManager::kCountryKey}) {
    if (auto it = start.preferences.find(key); it != start.preferences.end()) start.preferences.erase(it);
  }
  return start;
}

std::unique_ptr<engine::PreferenceStore> StartingPreferences(const ReplayStart& start) {
  auto prefs = std::make_unique<engine::MemoryPreferenceStore>();
  for (const auto& [key, value] : start.preferences) {
    // A value holds one type at a time, so at most one of these three applies, and an int goes
    // back as an int, not as a float.
    if (const int* i = std::get_if<int>(&value)) prefs->SetInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) prefs->SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) prefs->SetString(key, *s);
  }
  return prefs;
}

VersionVerdict CheckVersion(const engine::GameVersion& recorded, const engine::GameVersion& running) {
  const std::string both = engine::Str("recorded by ", content::kProductName, " ", recorded.Text(), ", and this is ",
                                       content::kProductName, " ", running.Text());
  // The release is compared first: a different one refuses whatever the commits are, while the
  // same release with another commit plays with a warning.
  if (recorded.version != running.version) {
    return {false, both + "; a replay plays only on the release that recorded it"};
  }
  if (recorded.commit != running.commit) {
    return {true, both +
                      ": the same release and replay format, so it plays, but what changed between the two "
                      "builds may show as a divergence"};
  }
  // The defaults mean that it plays, with no message.
  return {};
}

}  // namespace app::replay
