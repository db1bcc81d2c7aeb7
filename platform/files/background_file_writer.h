#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Replaces one file whole and atomically (WriteFileAtomically, with its flush
// to the disk) on a worker thread, so the game's thread never waits for the
// disk:
//
//   BackgroundFileWriter writer(path);
//   writer.Write(bytes);                               // returns at once
//   for (const std::string& why : writer.TakeErrors()) log(why);  // on the caller's thread
//   ...                                                // the destructor waits for the last write
//
// Only the newest content matters for a file replaced whole: bytes handed
// over while an earlier write is under way replace any still waiting, and
// the file always ends as the last Write left it. The worker starts at the
// first Write (most runs never write); when no thread can be started, that
// write is made on the caller's thread. Failures are kept for TakeErrors,
// never thrown.
class BackgroundFileWriter {
 public:
  explicit BackgroundFileWriter(std::string path) : path_(std::move(path)) {}
  // Waits for the bytes handed over to be written, then ends the worker.
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  void Write(std::string bytes);
  // Blocks until every content handed over has been written (or failed).
  void Flush();
  // Why writes failed since the last call, oldest first.
  std::vector<std::string> TakeErrors();

 private:
  void Run();
  void WriteNow(const std::string& bytes);

  const std::string path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<std::string> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<std::string> errors_;
  // Whether errors_ may hold something: asked every frame without the lock.
  std::atomic<bool> failed_{false};
  // Started last, joined first.
  std::thread worker_;
};

}  // namespace platform
