/*
 * Keeps one configuration per run in a cache, backed by text in the preference store. The first
 * read in a run fills the cache from that text or from defaults, and later reads return it without
 * parsing. Setting a configuration replaces the cached and the stored copy together.
 */
#include "telemetry/remote_config_data.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/json/outside_json.h"
#include "engine/runtime/run_scoped.h"

namespace OSNet {

namespace {

struct Cache {
  std::optional<RemoteConfigData> config;
};

// The one place the static `Config` reaches the run.
engine::Runtime& Rt() { return engine::Runtime::Get(); }

void Store(const RemoteConfigData& config) {
  Rt().prefs().SetString(RemoteConfigManager::kKey, engine::json::Dump(DictionaryUtils::encode(config)));
}

}  // namespace

const RemoteConfigData& RemoteConfigManager::Config() {
  Cache& cache = engine::RunScoped<Cache>(Rt());
  if (cache.config) return *cache.config;
  engine::PreferenceStore& prefs = Rt().prefs();
  RemoteConfigData config;
  if (prefs.HasKey(kKey)) {
    const nlohmann::json stored = engine::json::ParseOutside(prefs.GetString(kKey));
    std::string error;
    if (stored.is_discarded() || !DictionaryUtils::Decode(config, stored, error)) {
      engine::log::Error(engine::Str("RemoteConfigManager: the stored configuration does not decode (",
                                     stored.is_discarded() ? "not JSON" : error, "); using defaults"));
      // The record starts over from defaults, so nothing a failed decode wrote into it is stored.
      config = RemoteConfigData{};
      Store(config);
    }
  } else {
    Store(config);
  }
  cache.config = config;
  // The reference points into the cache, so a later SetConfig changes the value a caller still
  // holds.
  return *cache.config;
}

void RemoteConfigManager::SetConfig(const RemoteConfigData& config) {
  engine::RunScoped<Cache>(Rt()).config = config;
  Store(config);
}

}  // namespace OSNet
