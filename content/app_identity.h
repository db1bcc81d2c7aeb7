#pragma once

#include "engine/core/device_facts.h"
#include "engine/core/game_version.h"

namespace content {

// The shipped application's identity, as the store and the device report it.
// The package id also names the desktop entry and the AppStream component.
inline constexpr const char* kProductName = "Pebblemoor";
inline constexpr const char* kPackageId = "com.pebblemoor.game";

// This binary's release (the project's version in CMakeLists.txt) and the
// commit it was built from, written at build time by cmake/this_build.cmake.
const engine::GameVersion& ThisBuild();

// Fills the device facts' product name, package id, version and commit.
void ApplyAppIdentity(engine::DeviceFacts& device);

}  // namespace content
