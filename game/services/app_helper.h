#pragma once

#include <string>

// The application's links as the deployment settings give them (the settings
// file's "links" object). In the store patterns "{0}" stands for the
// application's package id.
struct APP_CONFIG {
  static std::string IOS_STORE();
  static std::string ANDROID_STORE();
  static std::string PolycyLink();
  static std::string SupportEmail();
};

// Store, policy and support links, opened with the system's URL opener.
class AppHelper {
 public:
  // The Android store pattern with every "{0}" replaced by the device's
  // package id; "" (and a warning) when no pattern is configured.
  static std::string GetAppUrl();
  // Opens the store page (GetAppUrl), where the player rates the game.
  static void GoToStorePage();
  // Opens the privacy-policy page; a warning when none is configured.
  static void GoToPolicyLink();
  // Opens a mail to the support address, its subject "Review <product>" and
  // its body three empty lines and "<device model>-V<version>"; a warning when
  // no address is configured.
  static void SendEmail();
  // The text escaped for a URL, with spaces as "%20" rather than "+" (mail
  // programs show a "+" literally).
  static std::string MyEscapeURL(const std::string& url);
  // This build never knows of a newer one.
  static bool IsNewVersion() { return false; }
};
