#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_version.h"
#include "engine/prefs/held_writes.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preference_values.h"
#include "engine/prefs/sqlite_handles.h"
#include "engine/prefs/wal_checkpointer.h"

namespace engine {

// The preference store on disk: one SQLite file (WAL journal), every write a
// committed transaction before the call returns, so a process killed at any
// moment loses no write that had returned. Reads are served from a mirror
// loaded at open; this store is the file's only writer (its checkpoint worker
// rewrites no more than the schema version, unchanged). Copying the log back
// into the file (a checkpoint, with its fsyncs) runs on a worker thread with a
// second connection, so a write costs no more than its own append to the log.
// While the worker restarts the log (one fsync with the write lock held), a
// write does not wait for it: it goes to "<path>-held" (one append, which the
// kernel keeps for a killed process) and reaches the database with the next
// write after the restart, or at the next open. Every write takes the next
// number of the store's count, kept with its row, so the open applies exactly
// the held writes that continue what the database has.
//
// A database file that is damaged (cut short anywhere, zeroed, overwritten,
// failing SQLite's quick check at open) is never written: it is renamed to
// "<path>.corrupt-<UTC time>" with its write-ahead log, one error names both
// paths, and the store starts on a new, empty file. A file that is not ours to
// move is left exactly as it is, and the store logs one error and keeps values
// in memory for the rest of the run: a file another program holds locked, one
// written by a newer schema, a folder or a path that cannot be opened. A write
// that fails (read-only file, full disk) logs an error, keeps the value in
// memory, and the game goes on.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  explicit SqlitePreferenceStore(std::string path, CheckpointLimits checkpoints = {});
  ~SqlitePreferenceStore() override { Close(); }
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // Whether values reach the file (false after an open failure).
  bool persistent() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }
  // The background checkpoints, when they run (tests and tools look at them).
  WalCheckpointer* checkpointer() const { return checkpointer_.get(); }

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override { return mirror_.Has(key); }
  void DeleteKey(std::string_view key) override;
  std::map<std::string, PreferenceValues::Value, std::less<>> AllValues() const override { return mirror_.Sorted(); }
  // One transaction from the outermost BeginGroup to its EndGroup.
  void BeginGroup() override;
  void EndGroup() override;

  // Notes in the file the game that writes it (table `written_by`: one row
  // per GameVersion member, "gameVersion" and "gameCommit"), beside the
  // schema version. A table of its own keeps the preferences exactly the
  // game's keys, and a game from before it, which reads only `prefs`, opens
  // the file as it always did. Nothing happens on a store that is not
  // persistent or cannot be written; the next preference write says why.
  void RecordWriter(const GameVersion& game);

 private:
  // Damaged: moved aside and replaced. Busy: held by another program.
  // Unusable: anything else that keeps the file from use. The store keeps
  // values in memory for the last two.
  enum class OpenResult { Ready, Damaged, Busy, Unusable };
  [[nodiscard]] OpenResult Open();
  // Damaged, with damage_ saying why, when the open file fails the quick
  // check; Busy or Unusable when the check cannot run.
  [[nodiscard]] OpenResult QuickCheck();
  static OpenResult Classify(int sqliteCode);
  // Classify, noting the reason in damage_ for damage.
  OpenResult Failed(int sqliteCode);
  // A statement on db_, or nothing when it does not compile.
  SqliteStatement Prepare(const char* sql) const;
  void Close();
  // Adds the `seq` column to a file made before it, and reads the count.
  void ReadWriteCount();
  // Takes in the held writes an earlier run left, continuing the count.
  void TakeInHeldWrites();
  void Write(std::string_view key, std::optional<PreferenceValues::Value> value);
  // Writes one row (a delete as a row without a value) on db_.
  int Put(const HeldWrite& write);
  // Writes every held write and `also` in one transaction; on success nothing
  // is held any more.
  int PutHeld(const HeldWrite* also);
  // Keeps the write aside while the worker holds the file.
  void Hold(const HeldWrite& write);
  void ReportWriteResult(int rc, std::string_view key);

  std::string path_;
  CheckpointLimits limits_;
  PreferenceValues mirror_;
  SqliteDb db_;
  // Prepared on db_: declared after it, finalized before it is closed.
  SqliteStatement upsert_;
  // The number of the last write (0 before any), and whether the file keeps
  // it (false for a file that could not be given the column: read-only).
  std::uint64_t writeCount_ = 0;
  bool counted_ = false;
  // Writes kept aside, the newest for each key, until they reach the database.
  std::map<std::string, HeldWrite, std::less<>> held_;
  HeldWritesFile heldFile_;
  // Whether the held file was read as this store's own: only then may the
  // store remove it.
  bool heldTakenIn_ = false;
  // Holds a second connection to the file and is called from db_'s commits:
  // Close() stops it before db_ is closed.
  std::unique_ptr<WalCheckpointer> checkpointer_;
  bool writeFailing_ = false;
  bool holdFailing_ = false;
  // Why the last transaction failed, kept across its rollback for the log.
  std::string writeError_;
  std::string damage_;
  int groupDepth_ = 0;
  bool groupOpen_ = false;  // the outermost group's transaction began
};

}  // namespace engine
