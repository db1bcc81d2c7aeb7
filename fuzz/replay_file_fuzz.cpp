// A replay file: the decoder of every record, then what playback does with a
// file it accepts before playing it (the version check, the state checks
// compared one with the next).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/replay/record_codec.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_start.h"
#include "content/app_identity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const app::replay::ReplayRead read = app::replay::DecodeReplay(bytes);
  if (!read.replay) return 0;
  (void)app::replay::CheckVersion(read.replay->start.game, content::ThisBuild());
  (void)app::replay::StartingPreferences(read.replay->start);
  const auto& checks = read.replay->digests;
  for (std::size_t i = 1; i < checks.size(); ++i) (void)app::replay::FirstDifference(checks[i - 1], checks[i]);
  for (std::uint64_t frame = 0; frame < read.replay->frames.frames && frame < 64; ++frame) {
    (void)read.replay->frames.SecondsOf(frame);
  }
  return 0;
}
