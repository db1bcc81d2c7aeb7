/*
 * Turns preference writes into checksummed binary records, appends them to a file and reads them
 * back. Encoding builds the body first, because the head in front of it holds the body's length
 * and hash; decoding checks both before it parses a body, and stops at the first record that
 * fails. The file object opens its descriptor lazily in Append and keeps it across Clear, while
 * Remove drops it so that a later Append starts the file again. Read uses a descriptor of its own.
 */
#include "engine/prefs/held_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "engine/core/write_all.h"

namespace engine {

namespace {

// Record: body length (u32), FNV-1a 64 of the body (u64), body. Body: write
// number (u64), kind (u8), key length (u32), key, then an int or float (u32
// bits) or a text (u32 length, bytes); a delete has nothing more. Little-endian.
enum class Kind : std::uint8_t { Int = 0, Float = 1, Text = 2, Delete = 3 };
constexpr std::size_t kRecordHead = 4 + 8;

// The cast to unsigned char matters: where char is signed, a byte of 0x80 or more would
// sign-extend and flip the upper bits of the hash.
std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// Lowest byte first, whatever the machine's own order: value 258 in 4 bytes goes out as 2, 1, 0,
// 0.
void Put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads little-endian numbers and byte runs off the front of a record body.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}
  bool Take(int bytes, std::uint64_t* value) {
    if (rest_.size() < static_cast<std::size_t>(bytes)) return false;
    *value = 0;
    // Each byte is widened to 64 bits before the shift, which reaches 56 for an 8-byte number and
    // would overflow an int.
    for (int i = 0; i < bytes; ++i) *value |= std::uint64_t{static_cast<unsigned char>(rest_[i])} << (8 * i);
    rest_.remove_prefix(static_cast<std::size_t>(bytes));
    return true;
  }
  bool TakeText(std::string* text) {
    std::uint64_t length = 0;
    // The length is compared with what remains after its own four bytes, so a corrupt one cannot
    // reach past the body.
    if (!Take(4, &length) || length > rest_.size()) return false;
    text->assign(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return true;
  }
  bool done() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

std::optional<HeldWrite> ParseBody(std::string_view body) {
  Reader in(body);
  HeldWrite write;
  std::uint64_t kind = 0;
  std::uint64_t number = 0;
  if (!in.Take(8, &write.seq) || !in.Take(1, &kind) || !in.TakeText(&write.key)) return std::nullopt;
  switch (static_cast<Kind>(kind)) {
    case Kind::Int:
      if (!in.Take(4, &number)) return std::nullopt;
      write.value = static_cast<int>(static_cast<std::uint32_t>(number));
      break;
    case Kind::Float:
      if (!in.Take(4, &number)) return std::nullopt;
      write.value = std::bit_cast<float>(static_cast<std::uint32_t>(number));
      break;
    case Kind::Text: {
      std::string text;
      if (!in.TakeText(&text)) return std::nullopt;
      write.value = std::move(text);
      break;
    }
    // The value stays empty, which is how a HeldWrite says the key was deleted.
    case Kind::Delete: break;
    default: return std::nullopt;
  }
  // Leftover bytes mean the body does not match its kind, so the whole record is refused.
  if (!in.done()) return std::nullopt;
  return write;
}

}  // namespace

// Key "hp" with int 5 makes a body of 8 + 1 + 4 + 2 + 4 = 19 bytes, and a record of 31 with the
// head.
std::string EncodeHeldWrite(const HeldWrite& write) {
  std::string body;
  Put(body, write.seq, 8);
  Kind kind = Kind::Delete;
  if (write.value) {
    if (std::holds_alternative<int>(*write.value)) kind = Kind::Int;
    if (std::holds_alternative<float>(*write.value)) kind = Kind::Float;
    if (std::holds_alternative<std::string>(*write.value)) kind = Kind::Text;
  }
  Put(body, static_cast<std::uint8_t>(kind), 1);
  Put(body, write.key.size(), 4);
  body += write.key;
  if (const int* i = write.value ? std::get_if<int>(&*write.value) : nullptr)
    Put(body, static_cast<std::uint32_t>(*i), 4);
  if (const float* f = write.value ? std::get_if<float>(&*write.value) : nullptr) {
    // The bits are copied rather than converted, so the float reads back exactly.
    Put(body, std::bit_cast<std::uint32_t>(*f), 4);
  }
  if (const std::string* s = write.value ? std::get_if<std::string>(&*write.value) : nullptr) {
    Put(body, s->size(), 4);
    body += *s;
  }
  std::string record;
  Put(record, body.size(), 4);
  Put(record, Fnv1a(body), 8);
  return record + body;
}

HeldWritesDecode DecodeHeldWrites(std::string_view bytes) {
  HeldWritesDecode decoded;
  if (bytes.substr(0, kHeldWritesMagic.size()) != kHeldWritesMagic) return decoded;
  decoded.recognised = true;
  bytes.remove_prefix(kHeldWritesMagic.size());
  // A tail shorter than a head ends the list; this condition also keeps the subtraction below from
  // wrapping around.
  while (bytes.size() >= kRecordHead) {
    Reader head(bytes.substr(0, kRecordHead));
    std::uint64_t length = 0;
    std::uint64_t sum = 0;
    (void)head.Take(4, &length);
    (void)head.Take(8, &sum);
    if (length > kHeldWriteMaxBytes || length > bytes.size() - kRecordHead) break;
    const std::string_view body = bytes.substr(kRecordHead, length);
    if (Fnv1a(body) != sum) break;
    std::optional<HeldWrite> write = ParseBody(body);
    if (!write) break;
    decoded.writes.push_back(std::move(*write));
    bytes.remove_prefix(kRecordHead + length);
  }
  return decoded;
}

HeldWritesFile::~HeldWritesFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool HeldWritesFile::Open() {
  if (fd_ >= 0) return true;
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  struct stat info {};
  // A file left by an earlier run keeps its records: the ones the database
  // already has are skipped by their numbers when read back.
  if (::fstat(fd_, &info) == 0 && (info.st_size > 0 || WriteAll(fd_, kHeldWritesMagic))) return true;
  // close may overwrite errno, and the caller needs the reason for the first failure.
  const int saved = errno;
  ::close(fd_);
  fd_ = -1;
  errno = saved;
  return false;
}

bool HeldWritesFile::Append(const HeldWrite& write) {
  if (!Open()) return false;
  // The size before the append is the point to cut back to if the write fails part way.
  const off_t before = ::lseek(fd_, 0, SEEK_END);
  if (WriteAll(fd_, EncodeHeldWrite(write))) return true;
  // A record cut short would hide every record after it: take it back.
  const int saved = errno;
  // A failed lseek gives -1, and then there is no known length to restore.
  if (before >= 0) (void)!::ftruncate(fd_, before);
  errno = saved;
  return false;
}

// Cutting back to the magic leaves a valid empty file, and O_APPEND puts the next record right
// after it without a seek. With no open descriptor, or if the cut fails, the file is deleted
// instead.
void HeldWritesFile::Clear() {
  // One change of the file's size per hold, rather than making and deleting
  // the file each time.
  if (fd_ < 0 || ::ftruncate(fd_, static_cast<off_t>(kHeldWritesMagic.size())) != 0) Remove();
}

// Unlinks by path even if this object never opened the file, so one left by an earlier run goes
// too.
void HeldWritesFile::Remove() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  ::unlink(path_.c_str());
}

// A read error ends the loop like the end of the file does: the bytes gathered so far are
// returned.
std::string HeldWritesFile::Read(const std::string& path, std::size_t maxBytes) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[16 * 1024];
  while (bytes.size() < maxBytes) {
    // The request shrinks near the limit, so the result never exceeds maxBytes.
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, maxBytes - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

}  // namespace engine
