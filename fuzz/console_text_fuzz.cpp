// Log text on its way to a terminal: the colour markup in it, and whatever
// bytes outside values put there. On a terminal the only escape sequences out
// are the colour's own; elsewhere none; never a raw control character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/console_text.h"

namespace {

// Control characters other than line feeds and tabs, and ESC only where it
// starts a colour ("\x1b[38;2;" or "\x1b[0m").
void CheckSafe(const std::string& out, bool colour) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c == '\n' || c == '\t') continue;
    if (c == 0x1b && colour && (out.compare(i, 7, "\x1b[38;2;") == 0 || out.compare(i, 4, "\x1b[0m") == 0)) continue;
    if (c < 0x20 || c == 0x7f) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckSafe(engine::ConsoleText(text, true), true);
  CheckSafe(engine::ConsoleText(text, false), false);
  return 0;
}
