#include "framework/utility/path_helper.h"

#include "engine/runtime/runtime.h"

namespace ZKSDK::Utility {

std::string PathHelper::GetLocalPath(const std::string& fileName) {
  return engine::Runtime::Get().device().dataFolder + "/" + fileName;
}

std::string PathHelper::GetTempPath(const std::string& fileName) {
  return engine::Runtime::Get().device().cacheFolder + "/" + fileName;
}

std::string PathHelper::loadUrl(const std::string& path) { return "file://" + path; }

std::string PathHelper::StreamingURL() { return "jar:file://" + engine::Runtime::Get().device().dataFolder + "!/assets/"; }

}  // namespace ZKSDK::Utility
