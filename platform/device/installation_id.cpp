#include "platform/device/installation_id.h"

#include <cctype>
#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/files/whole_file.h"

namespace platform {

namespace {

std::string NewId(bool withHyphens) {
  // Identifiers must differ between installations, so they come from the
  // system's entropy, not from the game's seeded random source.
  std::random_device entropy;
  std::mt19937_64 bits{(static_cast<std::uint64_t>(entropy()) << 32) ^ entropy()};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    // These positions count digits, not characters: hyphens before digits 8, 12, 16 and 20 land at
    // text positions 8, 13, 18 and 23, where WellFormed expects them.
    if (withHyphens && (i == 8 || i == 12 || i == 16 || i == 20)) id.push_back('-');
    id.push_back(kHex[bits() & 0xF]);
  }
  return id;
}

bool WellFormed(const std::string& id, bool withHyphens) {
  if (id.size() != (withHyphens ? 36u : 32u)) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const bool hyphenPlace = withHyphens && (i == 8 || i == 13 || i == 18 || i == 23);
    if (hyphenPlace ? id[i] != '-' : !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadOrCreateInstallationId(const std::string& path, bool withHyphens, const char* what) {
  // An id and its line end; anything longer is not one of ours.
  constexpr std::size_t kMaxBytes = 64;
  if (const std::optional<std::string> text = engine::ReadWholeFile(path, kMaxBytes, nullptr)) {
    const std::string id = text->substr(0, text->find('\n'));
    if (WellFormed(id, withHyphens)) return id;
  }
  const std::string id = NewId(withHyphens);
  std::ofstream out(path, std::ios::trunc);
  out << id << '\n';
  out.flush();
  if (!out) {
    engine::log::Warning(engine::Str("cannot keep ", what, " in '", path, "'"));
    return std::nullopt;
  }
  return id;
}

}  // namespace platform
