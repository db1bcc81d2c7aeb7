#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/support/temp_dir.h"

namespace content_testing {

// A runtime for the whole game as a player starts it: its data folder a
// fresh temporary one (the start scene's services keep files there), its log
// captured, time driven frame by frame at 60 fps.
struct WholeGame : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60.0;

  engine::testing::TempDir data;
  engine::Runtime rt{Options(data)};
  engine::CaptureSink log;

  static engine::RuntimeOptions Options(const engine::testing::TempDir& folder) {
    engine::RuntimeOptions options;
    options.device.dataFolder = folder.path().string();
    return options;
  }

  void Frame() { rt.Tick(kFrame); }
  // Frames until `pred` holds, for at most `seconds` of game time.
  template <class Pred>
  bool Until(Pred pred, double seconds = 10.0) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !pred(); ++i) Frame();
    return pred();
  }
};

}  // namespace content_testing
