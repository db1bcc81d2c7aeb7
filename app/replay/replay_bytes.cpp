/*
 * Writes and reads the primitive values of a replay's bytes and computes a CRC-32 over bytes.
 * Multi-byte values are put together byte by byte, lowest first, so the layout does not depend on
 * the machine. On reading, everything passes through Byte or Raw, which refuse once an error is
 * set; the first failure therefore stands, and a caller may test only the final result.
 */
#include "app/replay/replay_bytes.h"

#include <array>

#include "engine/core/log.h"
#include "engine/input/utf8.h"

namespace app::replay {

void ByteWriter::Varint(std::uint64_t value) {
  while (value >= 0x80) {
    // Seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes AC
    // 02.
    Byte(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  Byte(static_cast<std::uint8_t>(value));
}

void ByteWriter::U32(std::uint32_t value) {
  for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::F64(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ByteWriter::Text(std::string_view text) {
  Varint(text.size());
  bytes_.append(text);
}

bool ByteReader::Fail(std::string why) {
  if (error_.empty()) error_ = std::move(why);
  return false;
}

void ByteReader::Within(std::string_view name) {
  // A nested record adds its member's name first and the enclosing one puts its own in front, so
  // the message reads as a path.
  if (failed()) error_ = std::string(name) + ": " + error_;
}

bool ByteReader::Byte(std::uint8_t& out) {
  if (failed()) return false;
  if (offset_ >= bytes_.size()) return Fail("it ends in the middle of a value");
  out = static_cast<std::uint8_t>(bytes_[offset_++]);
  return true;
}

bool ByteReader::Varint(std::uint64_t& out) {
  out = 0;
  for (int shift = 0; shift < 70; shift += 7) {
    std::uint8_t b = 0;
    if (!Byte(b)) return false;
    // The tenth byte has room for bit 63 alone, so anything above 1, a continuation bit included,
    // would overflow.
    if (shift == 63 && b > 1) return Fail("a number does not fit in 64 bits");
    out |= static_cast<std::uint64_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) return true;
  }
  return Fail("a number does not fit in 64 bits");
}

bool ByteReader::Signed(std::int64_t& out) {
  std::uint64_t v = 0;
  if (!Varint(v)) return false;
  // Even codes are non-negative and odd ones negative: 4 is 2, and 3 is 1 ^ -1 = -2.
  out = static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
  return true;
}

bool ByteReader::U32(std::uint32_t& out) {
  out = 0;
  for (int i = 0; i < 4; ++i) {
    std::uint8_t b = 0;
    if (!Byte(b)) return false;
    out |= static_cast<std::uint32_t>(b) << (8 * i);
  }
  return true;
}

bool ByteReader::F32(float& out) {
  std::uint32_t bits = 0;
  if (!U32(bits)) return false;
  out = std::bit_cast<float>(bits);
  return true;
}

bool ByteReader::F64(double& out) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) {
    std::uint8_t b = 0;
    if (!Byte(b)) return false;
    bits |= static_cast<std::uint64_t>(b) << (8 * i);
  }
  out = std::bit_cast<double>(bits);
  return true;
}

bool ByteReader::Raw(std::size_t count, std::string_view& out) {
  if (failed()) return false;
  // Compared with what remains rather than by adding to offset_, which a huge count could
  // overflow.
  if (count > remaining()) return Fail(engine::Str("it ends ", count - remaining(), " bytes short of a value"));
  out = bytes_.substr(offset_, count);
  offset_ += count;
  return true;
}

bool ByteReader::Text(std::string& out, std::size_t maxBytes) {
  std::size_t length = 0;
  if (!Count(length, maxBytes)) return false;
  std::string_view raw;
  if (!Raw(length, raw)) return false;
  std::size_t dropped = 0;
  out = engine::utf8::Sanitized(raw, &dropped);
  if (dropped > 0) return Fail("a text is not UTF-8");
  return true;
}

bool ByteReader::Count(std::size_t& out, std::size_t max) {
  std::uint64_t n = 0;
  if (!Varint(n)) return false;
  if (n > max) return Fail(engine::Str("a count of ", n, " is more than the ", max, " allowed"));
  // Stops a damaged count before a caller loops or allocates for it.
  if (n > remaining()) return Fail(engine::Str("a count of ", n, " is more than the ", remaining(), " bytes left"));
  out = static_cast<std::size_t>(n);
  return true;
}

namespace {

// Eight bytes a step ("slicing by eight"): every block a recording writes is
// checksummed, within the frame it ends.
constexpr std::array<std::array<std::uint32_t, 256>, 8> kCrcTables = [] {
  std::array<std::array<std::uint32_t, 256>, 8> tables{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[0][i] = c;
  }
  for (std::size_t t = 1; t < 8; ++t) {
    // Entry i of table t is the effect of byte i followed by t zero bytes, so each table is built
    // from the one before.
    for (std::uint32_t i = 0; i < 256; ++i) tables[t][i] = (tables[t - 1][i] >> 8) ^ tables[0][tables[t - 1][i] & 0xFF];
  }
  return tables;
}();

}  // namespace

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
  const auto& t = kCrcTables;
  // Inverted here and on return, so a result passed back in as crc continues the checksum: two
  // pieces in turn give the same value as both joined.
  crc = ~crc;
  std::size_t i = 0;
  auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])); };
  for (; i + 8 <= bytes.size(); i += 8) {
    const std::uint32_t lo = crc ^ (byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24);
    const std::uint32_t hi = byte(i + 4) | byte(i + 5) << 8 | byte(i + 6) << 16 | byte(i + 7) << 24;
    // The first byte has seven more after it in this step and so uses table 7; the last uses table
    // 0.
    crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][hi & 0xFF] ^
          t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
  }
  // Up to seven bytes remain: 20 bytes make two steps of eight and four single ones.
  for (; i < bytes.size(); ++i) crc = t[0][(crc ^ byte(i)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

}  // namespace app::replay
