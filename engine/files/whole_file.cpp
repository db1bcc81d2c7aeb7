/*
 * Reads a regular file into memory under a size limit and reports failures as text. ReadWholeFile
 * opens first and then examines the open descriptor, so its checks apply to the very file it
 * reads, even if the path is replaced meanwhile.
 */
#include "engine/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Reads errno, so it must run before another call can change it.
std::string Reason(const char* what, const std::string& path) {
  return std::string(what) + " '" + path + "': " + std::strerror(errno);
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024, kMiB = 1024 * kKiB;
  // A larger unit is used only when it divides evenly: 1048576 gives "1 MiB", 1049600 gives "1025
  // KiB" and 1536 stays "1536 bytes".
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string* error,
                                         bool* missing) {
  if (missing) *missing = false;
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) {
    // Only ENOENT counts as missing; a file that exists but may not be opened is an error.
    if (missing) *missing = errno == ENOENT;
    if (error) *error = Reason("cannot read", path);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    if (error) *error = Reason("cannot read", path);
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    if (error) *error = "'" + path + "' is a folder, not a file";
    return std::nullopt;
  }
  // A FIFO or a device would block or never end.
  if (!S_ISREG(info.st_mode)) {
    if (error) *error = "'" + path + "' is not a regular file";
    return std::nullopt;
  }
  const std::string tooLarge = "'" + path + "' is larger than " + SizeText(maxBytes);
  // The limit is inclusive: a file of exactly maxBytes passes. Checking before the reserve below
  // also bounds that allocation.
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    if (error) *error = tooLarge;
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal interrupted the read before any data arrived, so it is simply tried again.
      if (errno == EINTR) continue;
      if (error) *error = Reason("cannot read", path);
      return std::nullopt;
    }
    if (n == 0) break;
    // The total is checked before appending, so the result never exceeds maxBytes even if the file
    // grows during the read.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      if (error) *error = tooLarge;
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

}  // namespace engine
