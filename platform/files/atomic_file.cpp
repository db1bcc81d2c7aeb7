/*
 * Replaces files through a temporary one: write, fsync, close, rename, then fsync of the folder.
 * WriteWholeFile first looks at what the path is and hands regular or not yet existing files to
 * WriteFileAtomically, writing directly only into things such as devices and pipes.
 */
#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/write_all.h"

namespace platform {

namespace {

// Reads errno, so call it right after the failed call, before the close or unlink that follows can
// overwrite it.
std::string Reason(const char* what, const std::string& path) {
  return std::string(what) + " '" + path + "': " + std::strerror(errno);
}

// Unique within the process and across processes sharing the folder.
std::string TemporaryPathBeside(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  // Kept in the same folder because rename cannot cross file systems. In process 812 the first
  // name for save.dat is save.dat.tmp-812-0.
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// The rename itself is only durable once the folder's entry is on disk.
void SyncFolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  const std::string temporary = TemporaryPathBeside(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = Reason("cannot create", temporary);
    return false;
  }
  bool ok = engine::WriteAll(fd, bytes);
  if (!ok && error) *error = Reason("cannot write", temporary);
  // The data must reach the disk before the rename, or a crash could leave the new name on missing
  // content.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    if (error) *error = Reason("cannot flush", temporary);
  }
  // Close runs even after a failed write, to release the descriptor, but the first error is the
  // one reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    if (error) *error = Reason("cannot close", temporary);
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    if (error) *error = Reason("cannot replace", path);
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string* error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return WriteFileAtomically(path, bytes, error);
  if (S_ISDIR(info.st_mode)) {
    if (error) *error = "'" + path + "' is a folder";
    return false;
  }
  // O_NOCTTY keeps a terminal opened here from becoming the process's controlling terminal.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (error) *error = Reason("cannot open", path);
    return false;
  }
  bool ok = engine::WriteAll(fd, bytes);
  if (!ok && error) *error = Reason("cannot write", path);
  if (::close(fd) != 0 && ok) {
    ok = false;
    if (error) *error = Reason("cannot close", path);
  }
  return ok;
}

}  // namespace platform
