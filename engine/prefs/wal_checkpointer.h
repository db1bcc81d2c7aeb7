#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/prefs/sqlite_handles.h"

namespace engine {

// Copies a WAL-mode SQLite file's log back into the file on a worker thread,
// with its own connection, so that the writing connection's commits never wait
// for a checkpoint and its fsyncs:
//
//   auto checkpointer = WalCheckpointer::Start(path, {});
//   checkpointer->Attach(db);   // after each commit on db, Committed() runs
//   ...                         // the checkpointer goes before db is closed
//
// Threads: Attach and Committed run on the writing connection's thread; the
// worker touches nothing but its own connection, its counters and the engine's
// log (failures are one error line per run of them, never an exception).
//
// Only PASSIVE checkpoints run on the worker: they never take the write lock,
// so a commit never waits for one. The log restarts from its beginning at the
// first commit after a checkpoint that copied every frame back, and that commit
// syncs the new log header; the worker makes that commit itself (a rewrite of
// the schema version), so the writing thread does not sync, and a commit can
// only meet that one, one fsync long. A stream of commits
// with no gap as long as a checkpoint never allows a restart, so when the log
// reaches `capFrames` the writing connection copies back the rest itself (a
// stall, once per `capFrames` writes, only under such a stream).
struct CheckpointLimits {
  // The worker checkpoints once this many frames were logged since it was last
  // asked.
  int frames = 1000;
  // The writing connection checkpoints itself at this log length.
  int capFrames = 4000;
  // The worker waits until no commit came for this long, so its fsyncs do not
  // land among a burst of writes.
  std::chrono::microseconds quiet{2000};
};

class WalCheckpointer {
 public:
  // A running worker for the file at `path`, or nothing (logged) when no thread
  // can be started; the caller then keeps SQLite's own checkpoints.
  [[nodiscard]] static std::unique_ptr<WalCheckpointer> Start(std::string path, CheckpointLimits limits);
  // Stops the worker, waiting for a checkpoint under way, and closes its
  // connection. Detach from the writing connection first.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Turns off SQLite's own checkpoints on `db` and routes its commits here.
  void Attach(sqlite3* db);
  // Puts SQLite's own checkpoints back on `db`.
  static void Detach(sqlite3* db);
  // Writing thread: a commit on `db` left `walFrames` frames in the log.
  void Committed(sqlite3* db, int walFrames);

  // Blocks until the worker has no checkpoint asked for or under way. For tests
  // and tools that need the log copied back at a known moment.
  void WaitIdle();
  // Checkpoints finished on the worker so far.
  int checkpoints() const { return checkpoints_.load(); }
  // Times the worker started the log over after a complete checkpoint.
  int restarts() const { return restarts_.load(); }

 private:
  WalCheckpointer(std::string path, CheckpointLimits limits);
  void Run();
  // Waits for `quiet` without a commit; false when stopping.
  [[nodiscard]] bool WaitForQuiet(std::unique_lock<std::mutex>& lock);
  void Checkpoint();
  void RestartLog();
  // One error line per run of failures, from whichever thread saw it; `what`
  // reads "checkpoint of" and the like.
  void Report(int rc, sqlite3* db, const char* what);

  const std::string path_;
  const CheckpointLimits limits_;

  // Writing thread only.
  int lastFrames_ = 0;
  int nextRequestAt_;

  std::atomic<unsigned> commits_{0};
  std::atomic<int> checkpoints_{0};
  std::atomic<int> restarts_{0};
  std::atomic<bool> failing_{false};

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool requested_ = false;
  bool running_ = false;
  bool stopping_ = false;

  // Worker only; opened on first use, closed when the worker ends.
  SqliteDb db_;
  // Started last, joined first.
  std::thread worker_;
};

}  // namespace engine
