#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/replay/frame_ops.h"
#include "app/replay/replay_records.h"

// A replay file, byte by byte:
//
//   "PMREPLAY"          8 bytes, the mark
//   format version      u32, little endian (kReplayFormat)
//   records, each:      u8 kind, u32 payload length, the payload,
//                       u32 CRC-32 of the kind, length and payload
//
// The first record is the start (ReplayStart); then any number of frames
// records (operations, frame_ops.h) and state checks (StateDigest) in the
// order they were made; the last is the end (ReplayEnd). A file without its
// end was left by a run that stopped before it could close it (killed or
// crashed): it plays as far as it goes. The format version is the layout's
// own, apart from the game's version, which the start names.
//
//   ReplayRead read = ReadReplayFile(path);
//   if (!read.replay) fail(read.error);
namespace app::replay {

inline constexpr std::string_view kReplayMark = "PMREPLAY";
inline constexpr std::uint32_t kReplayFormat = 1;
// The file name ending the game gives the replays it writes.
inline constexpr std::string_view kReplayExtension = ".pmreplay";
// What a reader takes at most: a day and more in a window fits (a window
// run keeps half this in memory for F8), and what it decodes to stays within
// a few hundred megabytes however the bytes are made.
inline constexpr std::size_t kMaxReplayBytes = std::size_t{64} << 20;
// A week at 165 frames a second.
inline constexpr std::uint64_t kMaxReplayFrames = std::uint64_t{7} * 24 * 3600 * 165;
// Window events and other inputs, changes of the frame length (a window's
// frames change it most frames: 18 hours at 60 a second), and state checks
// (one a second of game time: three days).
inline constexpr std::size_t kMaxReplayInputs = std::size_t{4} << 20;
inline constexpr std::size_t kMaxReplayChecks = std::size_t{256} << 10;

enum class RecordKind : std::uint8_t { Start = 1, Frames = 2, Digest = 3, End = 4 };

// The mark and the format version: how every replay file begins.
std::string FileHead();
// One record as the file holds it.
std::string FramedRecord(RecordKind kind, std::string_view payload);
std::string StartRecord(const ReplayStart& start);
std::string DigestRecord(const StateDigest& digest);
std::string EndRecord(const ReplayEnd& end);

struct Replay {
  ReplayStart start;
  ReplayFrames frames;
  std::vector<StateDigest> digests;  // by frame, ascending
  std::optional<ReplayEnd> end;      // none: the run stopped before it closed the file
};

struct ReplayRead {
  enum class Problem {
    None,
    Unreadable,   // missing, a folder, too large, unreadable
    NotAReplay,   // it does not begin with the mark
    Truncated,    // it ends inside a record
    Damaged,      // a checksum, a value or the order of the records is wrong
    OtherFormat,  // a format version this game does not read
  };
  Problem problem = Problem::None;
  std::optional<Replay> replay;
  // What is wrong, as the end of "the file ...": "ends 12 bytes into record
  // 5 (frames), which says it holds 300".
  std::string error;
  // For another format: its version, and the game the file names (when its
  // start can still be read).
  std::uint32_t format = 0;
  std::optional<engine::GameVersion> writer;
};

ReplayRead DecodeReplay(std::string_view bytes);
ReplayRead ReadReplayFile(const std::string& path);

}  // namespace app::replay
