// The preference store's file of held writes, as the next open reads it back;
// whatever decodes must encode to records that decode to the same writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/prefs/held_writes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const engine::HeldWritesDecode decoded = engine::DecodeHeldWrites(bytes);
  std::string again(engine::kHeldWritesMagic);
  for (const engine::HeldWrite& w : decoded.writes) again += engine::EncodeHeldWrite(w);
  const engine::HeldWritesDecode twice = engine::DecodeHeldWrites(again);
  if (twice.writes.size() != decoded.writes.size()) std::abort();
  for (std::size_t i = 0; i < twice.writes.size(); ++i) {
    const engine::HeldWrite& a = decoded.writes[i];
    const engine::HeldWrite& b = twice.writes[i];
    if (a.seq != b.seq || a.key != b.key || a.value.has_value() != b.value.has_value()) std::abort();
    if (a.value && EncodeHeldWrite(a) != EncodeHeldWrite(b)) std::abort();
  }
  return 0;
}
