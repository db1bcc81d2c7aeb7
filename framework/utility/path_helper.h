#pragma once

#include <string>

// Paths of the application's folders (from the device facts of the current
// runtime). Nothing here touches the disk.
namespace ZKSDK::Utility {

class PathHelper {
 public:
  // The persistent data folder + "/" + fileName.
  static std::string GetLocalPath(const std::string& fileName);
  // The temporary cache folder + "/" + fileName.
  static std::string GetTempPath(const std::string& fileName);
  // "file://" + path.
  static std::string loadUrl(const std::string& path);
  // The address of the assets packed into an installed phone application:
  // "jar:file://" + the data folder + "!/assets/". A desktop build has no such
  // package; the form is kept for code that builds these addresses.
  static std::string StreamingURL();
};

}  // namespace ZKSDK::Utility
