// The settings file, over the built-in defaults.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/deployment_defaults.h"
#include "platform/settings/deployment_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and shared by all later ones; being const, it gives each decode the
  // same starting values, so a result depends on its own input alone.
  static const platform::DeploymentSettings defaults = content::DefaultDeploymentSettings();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)platform::DecodeDeploymentSettings(text, "settings.json", defaults);
  return 0;
}
