#pragma once

#include <string>

// Store links of the application.
class AppHelper {
 public:
  // The Android store pattern of the deployment settings (links.androidStore)
  // with every "{0}" replaced by the device's package id; "" (and a warning)
  // when no pattern is configured.
  static std::string GetAppUrl();
};
