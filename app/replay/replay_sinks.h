#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/level_recorder.h"
#include "app/replay/replay_recorder.h"

namespace app::replay {

// --record FILE: the recording written to its file as the run plays, one
// block a second, each with a single write, so a run that is killed or
// crashes leaves every whole second it played. A file that reaches what a
// replay may hold (kMaxReplayBytes) ends there, said once in the log.
class ReplayFileSink final : public RecordingSink {
 public:
  // Creates (or empties) the file; ok() says whether that worked.
  explicit ReplayFileSink(std::string path);
  ~ReplayFileSink() override;
  ReplayFileSink(const ReplayFileSink&) = delete;
  ReplayFileSink& operator=(const ReplayFileSink&) = delete;

  void OnStart(const std::string& startRecord) override;
  void OnBlock(const std::string& framesRecord, const StateDigest& digest, const std::string& digestRecord) override;
  void OnFinish(std::uint64_t frames) override;

  // False once a write failed (the error said so, once).
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

 private:
  void Write(const std::string& bytes);

  std::string path_;
  int fd_ = -1;
  std::string error_;
  std::size_t written_ = 0;
  std::uint64_t frames_ = 0;  // the frames of the blocks written
  bool full_ = false;
};

// The run so far, kept in memory up to a bound, for F8 to save at any time.
class ReplayMemorySink final : public RecordingSink {
 public:
  // A day in a window takes some twenty megabytes; a file's reader takes
  // twice this (kMaxReplayBytes).
  static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

  void OnStart(const std::string& startRecord) override { start_ = startRecord; }
  void OnBlock(const std::string& framesRecord, const StateDigest& digest, const std::string& digestRecord) override;

  // The frames kept, which a saved file holds.
  std::uint64_t frames() const { return frames_; }
  // The recording of the run so far as a file's bytes.
  std::string Bytes() const;

 private:
  std::string start_;
  std::string records_;
  std::uint64_t frames_ = 0;
  bool full_ = false;
};

// Which levels --replays keeps.
enum class KeepLevels { Lost, Won, All };
// "lost", "won", "all"; nothing for anything else.
std::optional<KeepLevels> KeepLevelsNamed(std::string_view name);

// --replays DIR [--keep lost|won|all]: a file for each level kept, written
// when the level's record closes (its end popups answered). A level's file
// holds the run from its start, so it plays alone: its playback plays the
// levels before it unwatched (a run keeps no state a level could start
// from without them), checks the state the level began in, and shows the
// level from there. The run's earlier state checks are left out, which keeps
// the file about the size of the level's own record.
class KeptLevels final : public RecordingSink {
 public:
  // `name` gives a kept level's file name (without folder and ending).
  KeptLevels(std::string folder, KeepLevels keep, std::function<std::string(const LevelRecorder::LevelResult&)> name);

  void OnStart(const std::string& startRecord) override { start_ = startRecord; }
  void OnBlock(const std::string& framesRecord, const StateDigest& digest, const std::string& digestRecord) override;

  // After every frame: a level whose record has just closed ends its part
  // of the recording there, and is written when it is one to keep.
  void AfterFrame(ReplayRecorder& recorder, const LevelRecorder& levels);

  // The files written so far.
  const std::vector<std::string>& written() const { return written_; }
  // False once a file could not be written (the log says why).
  bool ok() const { return ok_; }

 private:
  bool Kept(const LevelRecorder::LevelResult& result) const;

  std::string folder_;
  KeepLevels keep_;
  std::function<std::string(const LevelRecorder::LevelResult&)> name_;
  std::string start_;
  std::string frames_;  // every frames record of the run
  std::string checks_;  // the state checks since the current level began, the one it began with first
  std::string lastCheck_;
  std::uint64_t checkedFrames_ = 0;
  std::uint64_t levelFrom_ = 0;
  std::size_t closedLevels_ = 0;
  std::vector<std::string> written_;
  bool ok_ = true;
};

// Whether a file can be made in `folder` (created when missing): empty when
// it can, else why not, naming the folder.
std::string UnwritableFolderReason(const std::string& folder);

}  // namespace app::replay
