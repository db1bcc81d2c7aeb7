#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The replay file's primitive values, written and read one way everywhere:
// whole numbers as LEB128 varints (signed ones zig-zagged first, so small
// negatives stay short), floating-point numbers as their IEEE bits in little
// endian (exact: a replay compares states bit for bit), texts as a varint
// length and their bytes.
//
//   ByteWriter out;
//   out.Varint(42);
//   out.Text("Game");
//   ByteReader in(out.bytes());
//   std::uint64_t n = 0;
//   std::string scene;
//   if (!in.Varint(n) || !in.Text(scene, 256)) fail(in.error());
//
// The reader never reads past its end and never allocates more than the
// bytes it has left could hold: every failure is a false return with the
// reason in error(), and the reader stays failed.
namespace app::replay {

class ByteWriter {
 public:
  void Byte(std::uint8_t b) { bytes_.push_back(static_cast<char>(b)); }
  void Varint(std::uint64_t value);
  void Signed(std::int64_t value) { Varint(ZigZag(value)); }
  void U32(std::uint32_t value);
  void F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
  void F64(double value);
  void Text(std::string_view text);
  void Raw(std::string_view bytes) { bytes_.append(bytes); }

  const std::string& bytes() const { return bytes_; }
  std::string& bytes() { return bytes_; }
  std::size_t size() const { return bytes_.size(); }
  void Clear() { bytes_.clear(); }

  static std::uint64_t ZigZag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
  }

 private:
  std::string bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  [[nodiscard]] bool Byte(std::uint8_t& out);
  // At most ten bytes; a value past 64 bits is an error.
  [[nodiscard]] bool Varint(std::uint64_t& out);
  [[nodiscard]] bool Signed(std::int64_t& out);
  [[nodiscard]] bool U32(std::uint32_t& out);
  [[nodiscard]] bool F32(float& out);
  [[nodiscard]] bool F64(double& out);
  // A text of at most `maxBytes` bytes that is well-formed UTF-8.
  [[nodiscard]] bool Text(std::string& out, std::size_t maxBytes);
  [[nodiscard]] bool Raw(std::size_t count, std::string_view& out);
  // A count of things still to come, each at least one byte: never more than
  // `max`, nor more than the bytes left.
  [[nodiscard]] bool Count(std::size_t& out, std::size_t max);

  // Fails the reader with `why` (keeping the first reason); returns false.
  bool Fail(std::string why);
  // Names the value being read when the reader failed inside it, outermost
  // last: "enemies: health: a number is out of its range".
  void Within(std::string_view name);
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }
  bool atEnd() const { return offset_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t offset_ = 0;
  std::string error_;
};

// CRC-32 (the common reflected polynomial 0xEDB88320) of `bytes`, continuing
// from `crc` (0 to start).
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace app::replay
