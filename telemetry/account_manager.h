#pragma once

#include <optional>
#include <string>

namespace OSNet {

// The device's identity on the telemetry link. Each value is cached in memory
// and mirrored in the preference store: a getter loads the stored value when
// its cache is empty, a setter writes both. One instance per run, made on
// first use.
class AccountManager {
 public:
  static constexpr const char* kDeviceIdKey = "tsdk_key_device_id";
  static constexpr const char* kFcmTokenKey = "tsdk_key_fcm_token";
  static constexpr const char* kCodeKey = "tsdk_key_code";
  static constexpr const char* kCountryKey = "tsdk_key_country";

  static AccountManager& Instance();

  // The advertising identifier; "UnSupported" when the platform has none;
  // absent until known.
  std::optional<std::string> DeviceId() const;
  void SetDeviceId(const std::string& value);
  // The push-messaging token, when one is stored.
  std::optional<std::string> FcmToken() const;
  void SetFcmToken(const std::string& value);
  // The server's code for this client; -1 before the first.
  int Code() const;
  void SetCode(int value);
  std::optional<std::string> Country() const;
  void SetCountry(const std::string& value);
  // "ios" on the iPhone platform, "android" everywhere else. Not stored.
  std::string Platform() const { return "android"; }

 private:
  static std::optional<std::string> Load(std::optional<std::string>& cache, const char* key);
  static void Store(std::optional<std::string>& cache, const char* key, const std::string& value);

  // Filled from the store by the first read.
  mutable std::optional<std::string> deviceId_;
  mutable std::optional<std::string> fcmToken_;
  mutable std::optional<std::string> country_;
  mutable int code_ = -1;
};

}  // namespace OSNet
