/*
 * Builds the store link by filling the device's package id into a copy of the configured pattern.
 */
#include "game/services/app_helper.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform/settings/deployment.h"

std::string AppHelper::GetAppUrl() {
  engine::Runtime& rt = engine::Runtime::Get();
  std::string url = platform::Deployment::Of(rt).settings.links.androidStore;
  if (url.empty()) {
    engine::log::Warning("AppHelper: no store link configured (links.androidStore)");
    return url;
  }
  constexpr std::string_view kPlaceholder = "{0}";
  const std::string& packageId = rt.device().packageId;
  // The search resumes after the inserted id, so inserted text is not expanded again: "a/{0}/{0}"
  // with "x.y" matches at 2, resumes at 5 and matches at 6.
  for (std::size_t at = url.find(kPlaceholder); at != std::string::npos;
       at = url.find(kPlaceholder, at + packageId.size())) {
    url.replace(at, kPlaceholder.size(), packageId);
  }
  return url;
}
