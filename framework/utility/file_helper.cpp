/*
 * Reads and writes whole files, reporting failure through return values and log warnings. Both
 * saves go through Save, which makes the folder and then replaces the file in one step; both loads
 * go through Load, which applies the size cap. The public methods differ only in the types they
 * take and in how much of a failure they pass on.
 */
#include "framework/utility/file_helper.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/files/whole_file.h"
#include "engine/runtime/runtime.h"
#include "platform/files/atomic_file.h"

namespace ZKSDK::Utility {

namespace {

namespace fs = std::filesystem;

// Writes through a temporary file beside `path`, creating its folder first.
bool Save(std::string_view bytes, const std::string& path) {
  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path();
  // A bare file name has an empty parent path and needs no folder. An error from this check is not
  // read: it only leads on to create_directories, which sets ec afresh.
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) {
      engine::log::Warning(
          engine::Str("FileHelper: cannot create the folder '", folder.string(), "' for '", path, "': ", ec.message()));
      return false;
    }
  }
  std::string error;
  if (!platform::WriteFileAtomically(path, bytes, &error)) {
    engine::log::Warning(engine::Str("FileHelper: cannot save '", path, "': ", error));
    return false;
  }
  return true;
}

std::optional<std::string> Load(const std::string& path) {
  std::string error;
  bool missing = false;
  std::optional<std::string> bytes = engine::ReadWholeFile(path, FileHelper::kMaxLoadBytes, &error, &missing);
  // An absent file is an ordinary answer and stays silent; any other failed read is logged.
  if (!bytes && !missing) engine::log::Warning(engine::Str("FileHelper: ", error));
  return bytes;
}

}  // namespace

void FileHelper::SaveFile(std::string_view data, const std::string& path) { (void)Save(data, path); }

bool FileHelper::SaveFileBinary(std::span<const std::uint8_t> data, const std::string& path) {
  return Save(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), path);
}

// An empty file and a failed load both give "" here. LoadFileBinary tells them apart: an empty
// vector for the first, nothing for the second.
std::string FileHelper::LoadFile(const std::string& path) { return Load(path).value_or(std::string()); }

std::optional<std::vector<std::uint8_t>> FileHelper::LoadFileBinary(const std::string& path) {
  const std::optional<std::string> bytes = Load(path);
  if (!bytes) return std::nullopt;
  return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::string FileHelper::GetDataPath(const std::string& fileName) {
  return engine::Runtime::Get().device().dataFolder + "/" + fileName + ".data";
}

bool FileHelper::IsDataExists(const std::string& fileNameData) {
  std::error_code ec;
  // The error_code overload does not throw on a failed check but answers false. A folder of that
  // name counts as existing too.
  return fs::exists(GetDataPath(fileNameData), ec);
}

bool FileHelper::IsFile(const std::string& pathFile) {
  std::error_code ec;
  return fs::is_regular_file(pathFile, ec);
}

}  // namespace ZKSDK::Utility
