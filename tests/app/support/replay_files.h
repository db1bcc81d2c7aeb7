#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "app/replay/frame_ops.h"
#include "app/replay/replay_file.h"

// Replays as a test edits them: decoded, changed as a bug or an attacker
// would change them, and written back whole (the start, every frame in one
// record, the state checks, the end), checksums and all.
namespace app::testing {

inline std::string EncodeReplay(const replay::Replay& replay) {
  replay::OpWriter ops;
  std::size_t next = 0;
  const auto& inputs = replay.frames.inputs;
  for (std::uint64_t frame = 0; frame < replay.frames.frames; ++frame) {
    for (; next < inputs.size() && inputs[next].frame == frame; ++next) {
      std::visit(
          [&](const auto& input) {
            using T = std::decay_t<decltype(input)>;
            if constexpr (std::is_same_v<T, platform::DesktopEvent>) ops.Input(input);
            if constexpr (std::is_same_v<T, replay::FocusChange>) ops.Focus(input.focused);
            if constexpr (std::is_same_v<T, replay::ScreenRecord>) ops.Screen(input);
            if constexpr (std::is_same_v<T, ScriptedStep>) ops.Script(input);
            if constexpr (std::is_same_v<T, replay::ServiceAnswer>) ops.Service(input.call, input.answer);
          },
          inputs[next].input);
    }
    ops.Frame(replay.frames.SecondsOf(frame));
  }
  std::string bytes = replay::FileHead() + replay::StartRecord(replay.start) +
                      replay::FramedRecord(replay::RecordKind::Frames, ops.TakeBlock());
  for (const replay::StateDigest& digest : replay.digests) bytes += replay::DigestRecord(digest);
  if (replay.end) bytes += replay::EndRecord(*replay.end);
  return bytes;
}

// The replay in `path`, or a failed assertion naming what is wrong with it.
inline std::optional<replay::Replay> ReadReplay(const std::string& path) {
  replay::ReplayRead read = replay::ReadReplayFile(path);
  EXPECT_TRUE(read.replay.has_value()) << path << ": " << read.error;
  return std::move(read.replay);
}

}  // namespace app::testing
