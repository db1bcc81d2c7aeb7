/*
 * Serves identity values from memory, with the preference store behind them. The text getters and
 * setters pass their own cache member and key to Load and Store; the integer code follows the same
 * pattern with -1 in place of an absent optional.
 */
#include "telemetry/account_manager.h"

#include "engine/runtime/run_scoped.h"

namespace OSNet {

AccountManager& AccountManager::Instance() { return engine::RunScoped<AccountManager>(); }

std::optional<std::string> AccountManager::Load(std::optional<std::string>& cache, const char* key) {
  engine::PreferenceStore& prefs = engine::Runtime::Get().prefs();
  // A missing key leaves the cache absent, so the next call asks the store again. Once filled, the
  // cache wins, and a change made directly in the store goes unseen.
  if (!cache && prefs.HasKey(key)) cache = prefs.GetString(key);
  return cache;
}

void AccountManager::Store(std::optional<std::string>& cache, const char* key, const std::string& value) {
  cache = value;
  engine::Runtime::Get().prefs().SetString(key, value);
}

std::optional<std::string> AccountManager::DeviceId() { return Load(deviceId_, kDeviceIdKey); }
void AccountManager::SetDeviceId(const std::string& v) { Store(deviceId_, kDeviceIdKey, v); }
std::optional<std::string> AccountManager::FcmToken() { return Load(fcmToken_, kFcmTokenKey); }
void AccountManager::SetFcmToken(const std::string& v) { Store(fcmToken_, kFcmTokenKey, v); }
std::optional<std::string> AccountManager::Country() { return Load(country_, kCountryKey); }
void AccountManager::SetCountry(const std::string& v) { Store(country_, kCountryKey, v); }

int AccountManager::Code() {
  engine::PreferenceStore& prefs = engine::Runtime::Get().prefs();
  // -1 means not loaded yet, so a stored -1 is simply read again on each call.
  if (code_ == -1 && prefs.HasKey(kCodeKey)) code_ = prefs.GetInt(kCodeKey, -1);
  return code_;
}

void AccountManager::SetCode(int v) {
  code_ = v;
  engine::Runtime::Get().prefs().SetInt(kCodeKey, v);
}

}  // namespace OSNet
