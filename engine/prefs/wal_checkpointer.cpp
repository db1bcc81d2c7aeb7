#include "engine/prefs/wal_checkpointer.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {
// How often the worker looks for a request whose wake it may have missed.
constexpr std::chrono::milliseconds kRequestPoll{20};

int OnCommit(void* self, sqlite3* db, const char* /*schema*/, int walFrames) {
  static_cast<WalCheckpointer*>(self)->Committed(db, walFrames);
  return SQLITE_OK;
}

// The worker's own commit: one frame, so a log of one frame is a new log.
int OnWorkerCommit(void* restarts, sqlite3* /*db*/, const char* /*schema*/, int walFrames) {
  if (walFrames == 1) static_cast<std::atomic<int>*>(restarts)->fetch_add(1);
  return SQLITE_OK;
}
}  // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(std::string path, CheckpointLimits limits) {
  std::unique_ptr<WalCheckpointer> checkpointer(new WalCheckpointer(std::move(path), limits));
  try {
    checkpointer->worker_ = std::thread([raw = checkpointer.get()] { raw->Run(); });
  } catch (const std::system_error& e) {
    log::Warning(Str("preferences: no background checkpoints for '", checkpointer->path_, "' (", e.what(),
                     "); writes copy the log back themselves"));
    return nullptr;
  }
  return checkpointer;
}

WalCheckpointer::WalCheckpointer(std::string path, CheckpointLimits limits)
    : path_(std::move(path)), limits_(limits), nextRequestAt_(limits.frames) {}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void WalCheckpointer::Attach(sqlite3* db) {
  // The pragma installs SQLite's own hook (or none); ours must come after it.
  sqlite3_wal_autocheckpoint(db, 0);
  sqlite3_wal_hook(db, OnCommit, this);
}

void WalCheckpointer::Detach(sqlite3* db) {
  // SQLite's default: a checkpoint inside the commit that logs the 1000th frame.
  sqlite3_wal_autocheckpoint(db, 1000);
}

void WalCheckpointer::Committed(sqlite3* /*db*/, int walFrames) {
  commits_.fetch_add(1, std::memory_order_relaxed);
  // Every commit that reaches here added frames, so a log no longer than last
  // time has restarted from its beginning.
  if (walFrames <= lastFrames_) nextRequestAt_ = limits_.frames;
  lastFrames_ = walFrames;

  // Without this a stream of commits would grow the log without end.
  const bool urgent = walFrames >= limits_.capFrames;
  if (walFrames < nextRequestAt_ && !(urgent && !urgent_.load())) return;
  nextRequestAt_ = walFrames + limits_.frames;
  if (urgent) urgent_.store(true);
  requested_.store(true);
  // Without the lock: the worker may hold it, and be off the processor on a
  // busy machine, for longer than a write may take. A wake that comes between
  // its look and its wait is missed; it looks again every kRequestPoll.
  wake_.notify_one();
}

bool WalCheckpointer::BeginWrite() {
  writing_.store(true);
  if (!holding_.load()) return true;
  writing_.store(false);
  return false;
}

void WalCheckpointer::HoldWriters() {
  holding_.store(true);
  // A write that got in before the hold is one commit, without a sync.
  while (writing_.load()) std::this_thread::sleep_for(std::chrono::microseconds(20));
}

void WalCheckpointer::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (!requested_ && !running_); });
}

void WalCheckpointer::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (!wake_.wait_for(lock, kRequestPoll, [this] { return stopping_ || requested_.load(); })) continue;
    if (stopping_ || !WaitForQuiet(lock)) break;
    requested_.store(false);
    running_ = true;
    lock.unlock();
    Checkpoint();
    lock.lock();
    running_ = false;
    idle_.notify_all();
  }
  running_ = false;
  idle_.notify_all();
  lock.unlock();
  db_.reset();
}

bool WalCheckpointer::WaitForQuiet(std::unique_lock<std::mutex>& lock) {
  if (limits_.quiet.count() <= 0) return !stopping_;
  for (;;) {
    if (urgent_.load()) return !stopping_;
    const unsigned seen = commits_.load(std::memory_order_relaxed);
    if (wake_.wait_for(lock, limits_.quiet, [this] { return stopping_ || urgent_.load(); })) return !stopping_;
    if (commits_.load(std::memory_order_relaxed) == seen) return true;
  }
}

void WalCheckpointer::Checkpoint() {
  urgent_.store(false);
  // The writers stay off the file for the whole of it, not only for the
  // restart: besides the write lock, the two connections of one process share
  // SQLite's internal mutexes, and a worker taken off the processor while it
  // holds one (a busy machine) would stall a write for as long.
  HoldWriters();
  if (!db_) OpenConnection();
  if (db_) CopyBackAndRestart();
  ReleaseWriters();
}

void WalCheckpointer::OpenConnection() {
  // Never creates a file: the writing connection made it, and a file that is
  // gone should stay gone.
  sqlite3* opened = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  db_.reset(opened);
  // A first read opens the connection's view of the log, which a checkpoint
  // needs.
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_.get(), "SELECT 1 FROM prefs LIMIT 0", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Report(rc, db_.get(), "opening a connection for background checkpoints to");
    db_.reset();
    return;
  }
  // NORMAL, as on the writing connection: no fsync at the worker's own
  // commit; checkpoints sync the log and the file either way.
  sqlite3_exec(db_.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(db_.get(), 1000);
  sqlite3_wal_hook(db_.get(), OnWorkerCommit, &restarts_);
}

void WalCheckpointer::CopyBackAndRestart() {
  int logged = 0;
  int copied = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
  // Busy: another process on the file is copying back, which is as good.
  if (rc == SQLITE_BUSY) return;
  Report(rc, db_.get(), "background checkpoint of");
  if (rc != SQLITE_OK) return;
  checkpoints_.fetch_add(1);
  if (logged > 0 && copied == logged) RestartLog();
}

void WalCheckpointer::RestartLog() {
  // The first commit after a complete checkpoint writes the log over from its
  // beginning, and first syncs the log's new header. That commit is made here,
  // with the writers held back, rewriting the schema version with the value it
  // has, so the writing thread never pays that fsync. Inside an IMMEDIATE
  // transaction nothing can change the version between the read and the write.
  sqlite3* db = db_.get();
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_BUSY) return;  // another process writes: the next round restarts
  if (rc == SQLITE_OK) {
    sqlite3_stmt* read = nullptr;
    int version = -1;
    rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr);
    if (rc == SQLITE_OK && sqlite3_step(read) == SQLITE_ROW) version = sqlite3_column_int(read, 0);
    sqlite3_finalize(read);
    rc = version < 0 ? SQLITE_ERROR
                     : sqlite3_exec(db, Str("PRAGMA user_version=", version).c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    Report(rc, db, "restarting the write-ahead log of");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void WalCheckpointer::Report(int rc, sqlite3* db, const char* what) {
  if (rc == SQLITE_OK) {
    failing_.store(false);
    return;
  }
  if (failing_.exchange(true)) return;
  log::Error(Str("preferences: ", what, " '", path_, "' failed (", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc),
                 "); the write-ahead log grows until a checkpoint succeeds"));
}

}  // namespace engine
