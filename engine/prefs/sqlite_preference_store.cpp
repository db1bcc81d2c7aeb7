#include "engine/prefs/sqlite_preference_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/core/log.h"
#include "engine/files/move_aside.h"

namespace engine {

namespace {
constexpr int kSchemaVersion = 1;

// The checkpoint worker holds the write lock for one fsync at most: a write
// that meets it retries every 20 µs rather than after SQLite's first
// millisecond, and gives up after 20 000 tries (a second or a little more).
int WaitBriefly(void* /*unused*/, int calls) {
  if (calls >= 20'000) return 0;
  std::this_thread::sleep_for(std::chrono::microseconds(20));
  return 1;
}

// Every value this store writes is a 32-bit integer; a wider one came from
// elsewhere (a tool, a hand) and is read as the nearest 32-bit value, not
// wrapped into a different one.
int HeldToInt(const char* key, sqlite3_int64 stored) {
  using Limits = std::numeric_limits<int>;
  if (stored >= Limits::min() && stored <= Limits::max()) return static_cast<int>(stored);
  const int held = stored < 0 ? Limits::min() : Limits::max();
  log::Warning(Str("preferences: '", key, "' holds ", stored, ", past the 32-bit range; it reads as ", held));
  return held;
}

}  // namespace

// What a failed call says about the file. SQLite reports a file cut short,
// zeroed or overwritten as soon as it reads the first damaged page (at open
// already, when that is the schema), before any check could: those codes are
// damage. A lock held by another connection is no damage at all.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return OpenResult::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return OpenResult::Busy;
    default: return OpenResult::Unusable;
  }
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, CheckpointLimits checkpoints)
    : path_(std::move(path)), limits_(checkpoints), heldFile_(path_ + "-held") {
  OpenResult opened = Open();
  if (opened == OpenResult::Damaged) {
    // A damaged file must never be written on: what it still holds may be all
    // that is left of the player's progress. It is kept, moved aside with its
    // write-ahead log, and the game starts over from a new file.
    const std::string damage = damage_;
    Close();
    mirror_ = PreferenceValues{};
    std::string why;
    const std::optional<std::string> aside = MoveAside(path_, {"-wal", "-held"}, &why);
    if (!aside) {
      log::Error(Str("preferences: '", path_, "' is damaged (", damage, ") and ", why,
                     "; playing on with defaults in memory, the file is left untouched"));
      return;
    }
    std::error_code ignored;
    std::filesystem::remove(path_ + "-shm", ignored);
    log::Error(Str("preferences: '", path_, "' is damaged (", damage, "); moved it aside to '", *aside,
                   "' and started a new file"));
    opened = Open();
  }
  if (opened == OpenResult::Busy) {
    // Another program (a second game on the same folder, a database tool)
    // holds the file: it is sound, only not ours to write now.
    log::Error(Str("preferences: '", path_, "' is in use by another program (", sqlite3_errmsg(db_.get()),
                   "); playing on with defaults in memory, the file is left untouched"));
    Close();
  } else if (opened != OpenResult::Ready) {
    log::Error(Str("preferences: cannot use '", path_, "' (", db_ ? sqlite3_errmsg(db_.get()) : "cannot open",
                   "); playing on with defaults in memory, the file is left untouched"));
    Close();
  }
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open() {
  std::error_code ec;
  const auto folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);

  sqlite3* opened = nullptr;
  const int openResult = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A failed open may still hand back a connection, which holds the reason.
  db_.reset(opened);
  if (openResult != SQLITE_OK) return OpenResult::Unusable;
  sqlite3_busy_handler(db_.get(), WaitBriefly, nullptr);
  // Until the file has passed its checks, closing must not copy the log into
  // it (that is a write on a file that may be damaged) nor delete the log,
  // which then moves aside with it.
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Reading the schema first makes a corrupt or foreign file fail here, before
  // anything could be written to it.
  int version = 0;
  SqliteStatement check = Prepare("PRAGMA user_version");
  if (!check) return Failed(sqlite3_errcode(db_.get()));
  const int rc = sqlite3_step(check.get());
  if (rc == SQLITE_ROW) version = sqlite3_column_int(check.get(), 0);
  check.reset();
  if (rc != SQLITE_ROW) return Failed(rc);
  if (version > kSchemaVersion) {
    log::Error(Str("preferences: '", path_, "' was written by a newer version (schema ", version, ")"));
    return OpenResult::Unusable;
  }
  // A file cut short (or with damaged pages) may still open and read its
  // header; only reading every page shows the damage, and values on lost pages
  // would otherwise read as absent while new writes went into a broken file.
  if (const OpenResult checked = QuickCheck(); checked != OpenResult::Ready) return checked;

  // WAL with synchronous=NORMAL: a commit has been written to the log file when
  // the call returns (no fsync), and the kernel keeps what was written when the
  // process dies, so a killed process loses no returned write. A checkpoint
  // only copies frames that stay in the log until a later commit restarts it,
  // which happens only after a checkpoint that finished copying and synced the
  // file; a kill in the middle leaves the log whole for the next open to
  // replay. FULL would add an fsync to every commit: it only matters for a
  // power cut, which with NORMAL may lose the commits since the last
  // checkpoint but never corrupts the file.
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_exec(db_.get(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db_.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (version == 0) {
    const char* schema =
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value, seq INTEGER) WITHOUT ROWID;"
        "PRAGMA user_version=1;";
    if (sqlite3_exec(db_.get(), schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
      // A read-only file or folder: keep reading what is there, writes will fail
      // and say so. A file whose table cannot be read at all is unusable.
      if (sqlite3_exec(db_.get(), "SELECT 1 FROM prefs LIMIT 0", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const bool emptyFile = std::filesystem::file_size(path_, ec) == 0 && !ec;
        if (!emptyFile) return OpenResult::Unusable;
      }
    }
  }

  if (SqliteStatement rows = Prepare("SELECT key, value FROM prefs")) {
    sqlite3_stmt* all = rows.get();
    while (sqlite3_step(all) == SQLITE_ROW) {
      const char* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
      if (!key) continue;
      switch (sqlite3_column_type(all, 1)) {
        case SQLITE_INTEGER: mirror_.Set(key, HeldToInt(key, sqlite3_column_int64(all, 1))); break;
        case SQLITE_FLOAT: mirror_.Set(key, static_cast<float>(sqlite3_column_double(all, 1))); break;
        case SQLITE_TEXT:
          mirror_.Set(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(all, 1)),
                                       static_cast<std::size_t>(sqlite3_column_bytes(all, 1))));
          break;
        default: break;
      }
    }
  }
  ReadWriteCount();
  // A row without a value is a deleted key: it keeps the number of the delete.
  upsert_ =
      Prepare(counted_ ? "INSERT INTO prefs(key, value, seq) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET value = ?2, seq = ?3"
                       : "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  TakeInHeldWrites();
  checkpointer_ = WalCheckpointer::Start(path_, limits_);
  if (checkpointer_) checkpointer_->Attach(db_.get());
  return OpenResult::Ready;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Failed(int code) {
  const OpenResult result = Classify(code);
  if (result == OpenResult::Damaged) damage_ = sqlite3_errmsg(db_.get());
  return result;
}

void SqlitePreferenceStore::ReadWriteCount() {
  // Files made before the count have no column for it; older builds name the
  // columns they write, so they go on working on the file.
  counted_ =
      sqlite3_exec(db_.get(), "SELECT seq FROM prefs LIMIT 0", nullptr, nullptr, nullptr) == SQLITE_OK ||
      sqlite3_exec(db_.get(), "ALTER TABLE prefs ADD COLUMN seq INTEGER", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!counted_) return;
  if (SqliteStatement last = Prepare("SELECT max(seq) FROM prefs")) {
    if (sqlite3_step(last.get()) == SQLITE_ROW)
      writeCount_ = static_cast<std::uint64_t>(sqlite3_column_int64(last.get(), 0));
  }
}

void SqlitePreferenceStore::TakeInHeldWrites() {
  const std::string bytes = HeldWritesFile::Read(heldFile_.path(), 4 * kHeldWriteMaxBytes);
  if (bytes.empty()) {
    heldTakenIn_ = true;
    return;
  }
  const HeldWritesDecode decoded = DecodeHeldWrites(bytes);
  if (!decoded.recognised) {
    // Not ours to read, nor to write over.
    std::string why;
    const std::optional<std::string> aside = MoveAside(heldFile_.path(), {}, &why);
    log::Warning(Str("preferences: '", heldFile_.path(), "' is not a file of held writes; ",
                     aside ? "moved it aside to '" + *aside + "'" : why));
    return;
  }
  // Only writes that continue the database's count: those it has are behind
  // it, and after a gap (the machine lost power before the database had what
  // came first) a later write would stand without the ones before it.
  for (const HeldWrite& w : decoded.writes) {
    if (w.seq <= writeCount_) continue;
    if (w.seq != writeCount_ + 1) break;
    writeCount_ = w.seq;
    if (w.value) {
      mirror_.Set(w.key, *w.value);
    } else {
      mirror_.Erase(w.key);
    }
    held_.insert_or_assign(w.key, w);
  }
  heldTakenIn_ = true;
  if (held_.empty()) {
    heldFile_.Remove();
    return;
  }
  log::Info(Str("preferences: ", held_.size(), " held writes from the last run taken into '", path_, "'"));
  ReportWriteResult(PutHeld(nullptr), held_.begin()->first);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::QuickCheck() {
  SqliteStatement check = Prepare("PRAGMA quick_check");
  if (!check) return Failed(sqlite3_errcode(db_.get()));
  // One row "ok" when sound; otherwise rows naming the problems, or an error.
  damage_.clear();
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
    const char* row = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string text = row ? row : "";
    if (text == "ok" || !damage_.empty()) continue;
    // One log line: the report's heading and its first finding on one line.
    for (char& c : text) {
      if (c == '\n') c = ' ';
    }
    damage_ = text.empty() ? "damaged" : text;
  }
  if (!damage_.empty()) return OpenResult::Damaged;
  if (rc != SQLITE_DONE) return Failed(rc);
  return OpenResult::Ready;
}

SqliteStatement SqlitePreferenceStore::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  return SqliteStatement(statement);
}

void SqlitePreferenceStore::Close() {
  if (checkpointer_) {
    WalCheckpointer::Detach(db_.get());
    checkpointer_.reset();
  }
  // The worker is gone: what it held back goes in now, or stays in its file
  // for the next open. A store that never read the file (damaged, busy)
  // leaves it to whoever does.
  if (db_ && !held_.empty()) ReportWriteResult(PutHeld(nullptr), held_.begin()->first);
  if (heldTakenIn_ && held_.empty()) heldFile_.Remove();
  // Closing the file's last connection copies the log back and deletes it.
  upsert_.reset();
  db_.reset();
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const int* v = mirror_.Find<int>(key);
  return v ? *v : defaultValue;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = mirror_.Find<float>(key);
  return v ? *v : defaultValue;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = mirror_.Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) { Write(key, value); }
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
void SqlitePreferenceStore::DeleteKey(std::string_view key) { Write(key, std::nullopt); }

void SqlitePreferenceStore::Write(std::string_view key, std::optional<PreferenceValues::Value> value) {
  if (value) {
    mirror_.Set(key, *value);
  } else {
    mirror_.Erase(key);
  }
  if (!db_) return;
  const HeldWrite write{counted_ ? ++writeCount_ : 0, std::string(key), std::move(value)};
  // The worker holding the file back is the only wait a write could meet.
  if (counted_ && checkpointer_ && !checkpointer_->BeginWrite()) {
    Hold(write);
    return;
  }
  const int rc = held_.empty() ? Put(write) : PutHeld(&write);
  if (checkpointer_) checkpointer_->EndWrite();
  ReportWriteResult(rc, key);
}

int SqlitePreferenceStore::Put(const HeldWrite& write) {
  sqlite3_stmt* upsert = upsert_.get();
  if (!upsert) return SQLITE_ERROR;
  sqlite3_bind_text(upsert, 1, write.key.data(), static_cast<int>(write.key.size()), SQLITE_STATIC);
  if (!write.value) {
    sqlite3_bind_null(upsert, 2);
  } else if (const int* i = std::get_if<int>(&*write.value)) {
    sqlite3_bind_int(upsert, 2, *i);
  } else if (const float* f = std::get_if<float>(&*write.value)) {
    sqlite3_bind_double(upsert, 2, *f);
  } else {
    const std::string& text = std::get<std::string>(*write.value);
    sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  if (counted_) sqlite3_bind_int64(upsert, 3, static_cast<sqlite3_int64>(write.seq));
  const int rc = sqlite3_step(upsert);
  sqlite3_reset(upsert);
  sqlite3_clear_bindings(upsert);
  return rc;
}

int SqlitePreferenceStore::PutHeld(const HeldWrite* also) {
  int rc = sqlite3_exec(db_.get(), "BEGIN", nullptr, nullptr, nullptr);
  for (auto it = held_.begin(); rc == SQLITE_OK && it != held_.end(); ++it) {
    if (Put(it->second) != SQLITE_DONE) rc = SQLITE_ERROR;
  }
  if (rc == SQLITE_OK && also && Put(*also) != SQLITE_DONE) rc = SQLITE_ERROR;
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    writeError_ = sqlite3_errmsg(db_.get());
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    // Tried again with the next write; kept beside the file meanwhile.
    if (also) Hold(*also);
    return rc;
  }
  held_.clear();
  heldFile_.Clear();
  return SQLITE_DONE;
}

void SqlitePreferenceStore::Hold(const HeldWrite& write) {
  held_.insert_or_assign(write.key, write);
  const bool kept = heldFile_.Append(write);
  // One line per run of failures, not one per write.
  if (!kept && !holdFailing_) {
    log::Error(Str("preferences: cannot keep '", write.key, "' in '", heldFile_.path(), "' (", std::strerror(errno),
                   "); it reaches '", path_, "' with the next write that can be made"));
  }
  holdFailing_ = !kept;
}

void SqlitePreferenceStore::RecordWriter(const GameVersion& game) {
  if (!db_) return;
  const char* create =
      "CREATE TABLE IF NOT EXISTS written_by (name TEXT PRIMARY KEY NOT NULL, value TEXT) WITHOUT ROWID";
  if (sqlite3_exec(db_.get(), create, nullptr, nullptr, nullptr) != SQLITE_OK) return;
  SqliteStatement record = Prepare("INSERT OR REPLACE INTO written_by(name, value) VALUES(?1, ?2)");
  if (!record) return;
  // One commit for the whole record: a kill leaves the old writer or the new.
  PreferenceGroup together(*this);
  json::ForEachMember<GameVersion>([&](const auto& member) {
    const std::string& value = game.*member.field;
    sqlite3_bind_text(record.get(), 1, member.name, -1, SQLITE_STATIC);
    sqlite3_bind_text(record.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    sqlite3_step(record.get());
    sqlite3_reset(record.get());
  });
}

void SqlitePreferenceStore::BeginGroup() {
  if (groupDepth_++ > 0 || !db_) return;
  // Should the transaction not begin, the writes go out one by one: each is
  // still whole, only the group is not.
  groupOpen_ = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqlitePreferenceStore::EndGroup() {
  if (groupDepth_ == 0 || --groupDepth_ > 0 || !groupOpen_) return;
  groupOpen_ = false;
  const int rc = sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    // A write inside may have failed (a full disk) and ended the transaction
    // already; the values stay in memory, as a failed single write's do.
    ReportWriteResult(rc, "a group of values");
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return;
  }
  ReportWriteResult(SQLITE_DONE, "a group of values");
}

void SqlitePreferenceStore::ReportWriteResult(int rc, std::string_view key) {
  std::string why;
  why.swap(writeError_);
  if (rc == SQLITE_DONE) {
    writeFailing_ = false;
    return;
  }
  // One line per run of failures, not one per write.
  if (!writeFailing_) {
    log::Error(Str("preferences: cannot write '", key, "' to '", path_, "' (",
                   why.empty() ? sqlite3_errmsg(db_.get()) : why.c_str(),
                   "); the value is kept in memory for this run"));
  }
  writeFailing_ = true;
}

}  // namespace engine
