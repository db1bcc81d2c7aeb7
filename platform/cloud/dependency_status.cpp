#include "platform/cloud/dependency_status.h"

namespace platform {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    // Without a default label, a compiler can warn when a new enumerator lacks its case.
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer.
  return "UnavailableOther";
}

}  // namespace platform
