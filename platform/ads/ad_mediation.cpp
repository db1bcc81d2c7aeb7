/*
 * Finds the runtime's ad SDK or installs the simulated one, registered as AdMediation so that
 * later lookups find the same instance.
 */
#include "platform/ads/ad_mediation.h"

#include "engine/runtime/runtime.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/settings/deployment.h"

namespace platform {

AdMediation& AdMediation::Of(engine::Runtime& runtime) {
  if (auto* sdk = runtime.FindSystem<AdMediation>()) return *sdk;
  return runtime.AddSystemAs<AdMediation, SimulatedAdNetwork>(runtime, Deployment::Of(runtime).settings.ads);
}

}  // namespace platform
