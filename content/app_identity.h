#pragma once

namespace content {

// The shipped application's identity, as the store and the device report it.
inline constexpr const char* kProductName = "Pebblemoor";
inline constexpr const char* kPackageId = "com.pebblemoor.game";
inline constexpr const char* kAppVersion = "0.1.0";

}  // namespace content
