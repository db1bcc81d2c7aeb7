#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole-file text and binary reads and writes for the game's own files.
//
//   if (!FileHelper::SaveFileBinary(bytes, FileHelper::GetDataPath("save"))) ...
//   std::string text = FileHelper::LoadFile(path);   // "" when missing
//
// Nothing here throws. A save creates missing folders, writes a temporary file
// beside the target and renames it over the target, so a save that fails
// midway (a full disk, a killed process) leaves the earlier file whole. Every
// failure is logged as a warning naming the path.
namespace ZKSDK::Utility {

class FileHelper {
 public:
  // The largest file the loads read; a larger one reads as missing, with a
  // warning, rather than filling memory.
  static constexpr std::size_t kMaxLoadBytes = 64 * 1024 * 1024;

  // Writes `data`, replacing the file. Failures are logged and otherwise
  // ignored.
  static void SaveFile(std::string_view data, const std::string& path);
  // Writes `data`, replacing the file; false on any failure.
  [[nodiscard]] static bool SaveFileBinary(std::span<const std::uint8_t> data, const std::string& path);
  // The whole text, or "" when the file does not exist (or cannot be read).
  static std::string LoadFile(const std::string& path);
  // The whole content, or nothing when the file does not exist (or cannot be read).
  [[nodiscard]] static std::optional<std::vector<std::uint8_t>> LoadFileBinary(const std::string& path);
  // The persistent data folder + "/" + fileName + ".data".
  static std::string GetDataPath(const std::string& fileName);
  // Whether GetDataPath(fileNameData) exists.
  static bool IsDataExists(const std::string& fileNameData);
  // Whether the path names a file rather than a folder (or nothing).
  static bool IsFile(const std::string& pathFile);
};

}  // namespace ZKSDK::Utility
