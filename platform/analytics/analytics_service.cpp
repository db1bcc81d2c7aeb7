/*
 * Finds the runtime's analytics service or, failing that, builds the local one from the device's
 * data folder and the deployment's URL and adds it as the AnalyticsService for later lookups.
 */
#include "platform/analytics/analytics_service.h"

#include "engine/runtime/runtime.h"
#include "platform/analytics/local_analytics_service.h"
#include "platform/settings/deployment.h"

namespace platform {

AnalyticsService& AnalyticsService::Of(engine::Runtime& runtime) {
  if (auto* service = runtime.FindSystem<AnalyticsService>()) return *service;
  LocalAnalyticsOptions options;
  options.dataFolder = runtime.device().dataFolder;
  options.url = Deployment::Of(runtime).settings.analyticsUrl;
  return runtime.AddSystemAs<AnalyticsService, LocalAnalyticsService>(runtime, std::move(options));
}

}  // namespace platform
