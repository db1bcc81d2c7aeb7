// A tuner's target file: the win rates per level index and the field bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/tune_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  if (const auto target = app::ReadTuneTarget(text, &why)) {
    for (const app::TuneTarget::Level& level : target->levels) {
      // What is read is what the tuner can search.
      if (!(level.winRate >= 0 && level.winRate <= 100) || level.bounds.health.lo > level.bounds.health.hi) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
