#pragma once

namespace platform {

// What the cloud services' dependency check found. Only Available means the
// services can be used; every other value says why not.
enum class DependencyStatus {
  Available,
  // This deployment names no service to reach (no URL configured).
  UnavailableMissing,
  // The configured service cannot be used as it stands: its URL is malformed,
  // or it answered with an error or with something that is not a configuration.
  UnavailableInvalid,
  // Anything else: the service could not be reached, or has not answered yet.
  UnavailableOther,
};

// The status's name for log lines, e.g. "UnavailableMissing".
const char* DependencyStatusName(DependencyStatus status);

}  // namespace platform
