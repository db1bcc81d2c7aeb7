/*
 * Three receivers of a run's recording, each fed a start record and then blocks of frames with the
 * state digest that closes them. One writes blocks straight to a file, one gathers them in memory,
 * and one gathers them and writes a file for each level worth keeping. The bytes have the same
 * shape in each case: file head, start record, frames and digests, end record. Each receiver stops
 * for good at its size limit, because a block left out in the middle would leave a gap in the
 * frames.
 */
#include "app/replay/replay_sinks.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/replay/replay_file.h"
#include "engine/core/log.h"
#include "engine/core/write_all.h"
#include "platform/files/atomic_file.h"

namespace app::replay {

namespace {

// watchFrom is the first frame a playback shows: 0 for a whole run, the level's first frame for a
// kept level.
std::string EndOf(std::uint64_t frames, std::uint64_t watchFrom, bool runEnded) {
  return EndRecord({.frames = frames, .watchFrom = watchFrom, .runEnded = runEnded});
}

}  // namespace

// --- --record ----------------------------------------------------------------

ReplayFileSink::ReplayFileSink(std::string path) : path_(std::move(path)) {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) error_ = engine::Str("cannot write '", path_, "': ", std::strerror(errno));
}

ReplayFileSink::~ReplayFileSink() {
  if (fd_ >= 0) ::close(fd_);
}

void ReplayFileSink::Write(const std::string& bytes) {
  // After the first failure nothing more is written, so no later block follows a broken one and
  // the first error text stays.
  if (!ok()) return;
  // A block is either in the file or not, whatever stops the process.
  if (!engine::WriteAll(fd_, bytes)) {
    error_ = engine::Str("cannot write '", path_, "': ", std::strerror(errno));
    engine::log::Error("replay: " + error_ + "; the recording stops here");
    return;
  }
  written_ += bytes.size();
}

void ReplayFileSink::OnStart(const std::string& startRecord) { Write(FileHead() + startRecord); }

void ReplayFileSink::OnBlock(const std::string& framesRecord, const StateDigest& digest,
                             const std::string& digestRecord) {
  if (full_) return;
  // Room kept for the end.
  if (written_ + framesRecord.size() + digestRecord.size() + 64 > kMaxReplayBytes) {
    // Stays set, so a later block that would still fit is refused too.
    full_ = true;
    engine::log::Warning(engine::Str("replay: '", path_, "' holds what a replay may (", kMaxReplayBytes >> 20,
                                     " MiB) after frame ", frames_, "; the rest of the run is not recorded"));
    return;
  }
  Write(framesRecord + digestRecord);
  frames_ = digest.frame + 1;
}

void ReplayFileSink::OnFinish(std::uint64_t frames) {
  // A full file ends at the frames it holds and says the run went on; otherwise the caller's count
  // is used and the run is marked as ended.
  Write(EndOf(full_ ? frames_ : frames, 0, !full_));
  // Closing reports nothing here, so this sync is the last chance to learn that the data did not
  // reach the disk.
  if (ok() && ::fsync(fd_) != 0) error_ = engine::Str("cannot write '", path_, "': ", std::strerror(errno));
}

// --- F8 ----------------------------------------------------------------------

void ReplayMemorySink::OnBlock(const std::string& framesRecord, const StateDigest& digest,
                               const std::string& digestRecord) {
  if (full_) return;
  if (records_.size() + framesRecord.size() + digestRecord.size() > kMaxBytes) {
    full_ = true;
    // The shift turns bytes into MiB for the message: 33554432 >> 20 is 32.
    engine::log::Warning(engine::Str("replay: the run's recording in memory has reached ", kMaxBytes >> 20,
                                     " MiB after frame ", frames_, "; F8 saves the run up to there"));
    return;
  }
  records_ += framesRecord;
  records_ += digestRecord;
  // Frames count from 0, so a digest of frame 59 means 60 frames are kept.
  frames_ = digest.frame + 1;
}

// The end record is made for each call and not stored, so the run can go on and be saved again
// later with more frames.
std::string ReplayMemorySink::Bytes() const { return FileHead() + start_ + records_ + EndOf(frames_, 0, false); }

// --- --replays -----------------------------------------------------------------

std::optional<KeepLevels> KeepLevelsNamed(std::string_view name) {
  // The match is exact: "Lost" gives nothing.
  if (name == "lost") return KeepLevels::Lost;
  if (name == "won") return KeepLevels::Won;
  if (name == "all") return KeepLevels::All;
  return std::nullopt;
}

KeptLevels::KeptLevels(std::string folder, KeepLevels keep,
                       std::function<std::string(const LevelRecorder::LevelResult&)> name)
    : folder_(std::move(folder)), keep_(keep), name_(std::move(name)) {}

void KeptLevels::OnBlock(const std::string& framesRecord, const StateDigest& digest, const std::string& digestRecord) {
  if (!ok_) return;
  // Frames and checks are held apart because frames pile up for the whole run while checks start
  // again with each level.
  if (frames_.size() + checks_.size() + framesRecord.size() + digestRecord.size() > ReplayMemorySink::kMaxBytes) {
    // Ends the keeping as well as the gathering, since every later level's file would need the
    // frames refused here.
    ok_ = false;
    engine::log::Error(engine::Str("replay: the run's recording has reached ", ReplayMemorySink::kMaxBytes >> 20,
                                   " MiB after frame ", checkedFrames_, "; no more levels are kept"));
    return;
  }
  frames_ += framesRecord;
  checks_ += digestRecord;
  lastCheck_ = digestRecord;
  checkedFrames_ = digest.frame + 1;
}

bool KeptLevels::Kept(const LevelRecorder::LevelResult& result) const {
  switch (keep_) {
    case KeepLevels::Lost: return !result.won;
    case KeepLevels::Won: return result.won;
    case KeepLevels::All: return true;
  }
  return false;
}

void KeptLevels::AfterFrame(ReplayRecorder& recorder, const LevelRecorder& levels) {
  if (levels.results().size() == closedLevels_) return;
  closedLevels_ = levels.results().size();
  // Must come before the file is built: the frames, the checks and their count grow only in
  // OnBlock. ok_ is read afterwards because OnBlock may clear it.
  recorder.Check();
  if (!ok_) return;
  const LevelRecorder::LevelResult& result = levels.results().back();
  if (Kept(result)) {
    const std::string path =
        (std::filesystem::path(folder_) / (name_(result) + std::string(kReplayExtension))).string();
    std::string why;
    // All frames from the run's start go in, but only this level's checks, with levelFrom_ telling
    // the playback where to begin showing.
    const std::string bytes = FileHead() + start_ + frames_ + checks_ + EndOf(checkedFrames_, levelFrom_, false);
    if (platform::WriteFileAtomically(path, bytes, &why)) {
      written_.push_back(path);
      engine::log::Info(engine::Str("replay: kept level ", result.number, " in ", path));
    } else {
      ok_ = false;
      engine::log::Error(engine::Str("replay: cannot keep level ", result.number, ": ", why));
    }
  }
  // The next level starts from the state this check holds.
  levelFrom_ = checkedFrames_;
  // If a level closes with the check of frame 599, levelFrom_ becomes 600 and the next level's
  // checks begin with that same digest.
  checks_ = lastCheck_;
}

std::string UnwritableFolderReason(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return engine::Str("cannot make the folder '", folder, "': ", ec.message());
  if (!std::filesystem::is_directory(folder, ec)) return engine::Str("'", folder, "' is not a folder");
  // mkstemp replaces the X's in this string, so afterwards it holds the real name of the file to
  // remove.
  std::string probe = (std::filesystem::path(folder) / ".pebblemoor-probe-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return engine::Str("cannot write into the folder '", folder, "': ", std::strerror(errno));
  ::close(fd);
  // A failed removal is ignored: the file could be made, which is all that was asked.
  std::filesystem::remove(probe, ec);
  return {};
}

}  // namespace app::replay
