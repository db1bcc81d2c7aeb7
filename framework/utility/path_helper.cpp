/*
 * Joins the device's folders and fixed address parts to names as plain text, reading the folders
 * anew on each call.
 */
#include "framework/utility/path_helper.h"

#include "engine/runtime/runtime.h"

namespace ZKSDK::Utility {

namespace {
// The one place the static helper reaches the run.
const engine::DeviceFacts& Device() { return engine::Runtime::Get().device(); }
}  // namespace

std::string PathHelper::GetLocalPath(const std::string& fileName) { return Device().dataFolder + "/" + fileName; }

std::string PathHelper::GetTempPath(const std::string& fileName) { return Device().cacheFolder + "/" + fileName; }

std::string PathHelper::loadUrl(const std::string& path) { return "file://" + path; }

std::string PathHelper::StreamingURL() { return "jar:file://" + Device().dataFolder + "!/assets/"; }

}  // namespace ZKSDK::Utility
