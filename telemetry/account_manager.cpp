#include "telemetry/account_manager.h"

#include "engine/runtime/run_scoped.h"

namespace OSNet {

namespace {
// The one place the static account reaches the run.
engine::Runtime& Rt() { return engine::Runtime::Get(); }
}  // namespace

AccountManager& AccountManager::Instance() { return engine::RunScoped<AccountManager>(Rt()); }

std::optional<std::string> AccountManager::Load(std::optional<std::string>& cache, const char* key) {
  engine::PreferenceStore& prefs = Rt().prefs();
  if (!cache && prefs.HasKey(key)) cache = prefs.GetString(key);
  return cache;
}

void AccountManager::Store(std::optional<std::string>& cache, const char* key, const std::string& value) {
  cache = value;
  Rt().prefs().SetString(key, value);
}

std::optional<std::string> AccountManager::DeviceId() const { return Load(deviceId_, kDeviceIdKey); }
void AccountManager::SetDeviceId(const std::string& v) { Store(deviceId_, kDeviceIdKey, v); }
std::optional<std::string> AccountManager::FcmToken() const { return Load(fcmToken_, kFcmTokenKey); }
void AccountManager::SetFcmToken(const std::string& v) { Store(fcmToken_, kFcmTokenKey, v); }
std::optional<std::string> AccountManager::Country() const { return Load(country_, kCountryKey); }
void AccountManager::SetCountry(const std::string& v) { Store(country_, kCountryKey, v); }

int AccountManager::Code() const {
  engine::PreferenceStore& prefs = Rt().prefs();
  if (code_ == -1 && prefs.HasKey(kCodeKey)) code_ = prefs.GetInt(kCodeKey, -1);
  return code_;
}

void AccountManager::SetCode(int v) {
  code_ = v;
  Rt().prefs().SetInt(kCodeKey, v);
}

}  // namespace OSNet
