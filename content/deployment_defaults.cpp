#include "content/deployment_defaults.h"

namespace content {

platform::DeploymentSettings DefaultDeploymentSettings() {
  platform::DeploymentSettings s;
  // No service endpoints are built in: a deployment names its own servers, and
  // without them the game runs offline exactly as it does when they are down.
  // Nor is an admin password: one in the source would be everyone's, and
  // without one (here, in the settings file or remotely) the admin login
  // stays locked.
  s.adsAppKeyAndroid = "1a2b3c4d";
  s.adsAppKeyIos = "4d3c2b1a";
  s.ads = {.rewardedReady = true, .interstitialReady = true, .watchSeconds = 5.0};
  s.links = {.iosStore = "itms-apps://apps.example.invalid/app/id{0}",
             .androidStore = "https://store.example.invalid/store/apps/details?id={0}",
             .policy = "https://pebblemoor.example.invalid/policy",
             .supportEmail = "support@pebblemoor.example.invalid"};
  return s;
}

}  // namespace content
