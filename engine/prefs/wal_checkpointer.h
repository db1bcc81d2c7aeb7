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
// Threads: Attach, Committed, BeginWrite and EndWrite run on the writing
// connection's thread; the worker touches nothing but its own connection, its
// counters and the engine's log (failures are one error line per run of them,
// never an exception).
//
// The writing thread never waits for the worker: the worker holds the
// writers back while it works (between HoldWriters and ReleaseWriters
// BeginWrite answers false, and the writing thread keeps its writes aside, the
// store's held writes), copies the log back (PASSIVE, with its fsyncs) and
// restarts the log: the first commit after a checkpoint that copied every
// frame back writes the log from its beginning and syncs its new header; the
// worker makes that commit itself, a rewrite of the schema version. It waits
// for a quiet moment first, so that the writers are seldom held; a stream of
// commits with no such moment still gets its log restarted, since at
// `capFrames` the worker goes ahead without waiting.
struct CheckpointLimits {
  // The worker checkpoints once this many frames were logged since it was last
  // asked.
  int frames = 1000;
  // At this log length the worker checkpoints without waiting for quiet.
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
  // Writing thread: whether it may write to the file now. False while the
  // writers are held back; after a true, EndWrite once the write is done.
  bool BeginWrite();
  void EndWrite() { writing_.store(false); }

  // Keeps the writing thread's writes off the file (BeginWrite answers false
  // from here on) and waits for a write under way to end; ReleaseWriters lets
  // them in again. The worker's, around a log restart; tests hold the writers
  // themselves to make that moment whenever they need it.
  void HoldWriters();
  void ReleaseWriters() { holding_.store(false); }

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
  void OpenConnection();
  // With the writers held back: copies the log back, then restarts it.
  void CopyBackAndRestart();
  void RestartLog();
  // One error line per run of failures, from whichever thread saw it; `what`
  // reads "checkpoint of" and the like.
  void Report(int rc, sqlite3* db, const char* what);

  const std::string path_;
  const CheckpointLimits limits_;

  // Writing thread only.
  int lastFrames_ = 0;
  int nextRequestAt_;

  // The handshake of HoldWriters and BeginWrite: each side sets its own flag
  // before it reads the other's (sequentially consistent), so at least one of
  // them sees the other.
  std::atomic<bool> holding_{false};
  std::atomic<bool> writing_{false};
  // The log reached capFrames: the worker does not wait for quiet.
  std::atomic<bool> urgent_{false};
  std::atomic<unsigned> commits_{0};
  std::atomic<int> checkpoints_{0};
  std::atomic<int> restarts_{0};
  std::atomic<bool> failing_{false};

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  // Set by the writing thread without the lock.
  std::atomic<bool> requested_{false};
  bool running_ = false;
  bool stopping_ = false;

  // Worker only; opened on first use, closed when the worker ends.
  SqliteDb db_;
  // Started last, joined first.
  std::thread worker_;
};

}  // namespace engine
