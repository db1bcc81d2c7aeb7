/*
 * Overwrites four identity fields of the caller's device facts and leaves the rest untouched.
 */
#include "content/app_identity.h"

namespace content {

void ApplyAppIdentity(engine::DeviceFacts& device) {
  device.productName = kProductName;
  device.packageId = kPackageId;
  device.appVersion = ThisBuild().version;
  device.appCommit = ThisBuild().commit;
}

}  // namespace content
