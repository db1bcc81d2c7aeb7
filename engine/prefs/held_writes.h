#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_values.h"

namespace engine {

// Writes the preference store holds back from its database while the
// checkpoint worker has the file to itself (restarting the log, which syncs
// the disk), kept in a file beside the database until they reach it:
//
//   HeldWritesFile held(dbPath + "-held");
//   held.Append({seq, key, value});  // one write(2): a killed process keeps it
//   ...                              // the writes go into the database
//   held.Clear();
//   HeldWritesDecode pending = DecodeHeldWrites(bytes);  // read back at the next open
//
// Each record carries the store's write number, so the next open applies only
// the records that continue the database's own numbering, and a checksum per
// record, so one cut short (power lost mid-append) ends the list there.
struct HeldWrite {
  std::uint64_t seq = 0;
  std::string key;
  std::optional<PreferenceValues::Value> value;  // nothing: the key was deleted
};

// The file starts with this, then one record per write.
inline constexpr std::string_view kHeldWritesMagic = "PMHELD1\n";
// Larger records (or files, when read back) are not the store's.
inline constexpr std::size_t kHeldWriteMaxBytes = 16u << 20;

std::string EncodeHeldWrite(const HeldWrite& write);

struct HeldWritesDecode {
  std::vector<HeldWrite> writes;  // in file order, up to the first record that does not check
  bool recognised = false;        // the file starts with the magic
};
// Never throws: whatever the bytes, the whole records before the first bad one.
HeldWritesDecode DecodeHeldWrites(std::string_view bytes);

// The file of held writes, made at the first Append after it was removed.
// Failures are reported as false (errno tells why), never thrown.
class HeldWritesFile {
 public:
  explicit HeldWritesFile(std::string path) : path_(std::move(path)) {}
  ~HeldWritesFile();
  HeldWritesFile(const HeldWritesFile&) = delete;
  HeldWritesFile& operator=(const HeldWritesFile&) = delete;

  const std::string& path() const { return path_; }
  [[nodiscard]] bool Append(const HeldWrite& write);
  // Once every write in it is in the database: empties the file, kept open for
  // the next hold (a kill before this leaves records the next open skips by
  // their numbers).
  void Clear();
  // Closes and deletes the file.
  void Remove();
  // The file's bytes as the next open reads them back: at most `maxBytes`,
  // nothing when there is no file.
  static std::string Read(const std::string& path, std::size_t maxBytes);

 private:
  [[nodiscard]] bool Open();

  std::string path_;
  int fd_ = -1;
};

}  // namespace engine
