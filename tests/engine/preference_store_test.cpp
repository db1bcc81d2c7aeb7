#include "engine/prefs/sqlite_preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/held_writes.h"
#include "engine/prefs/memory_preference_store.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using testing::TempDir;

// The contract both stores share.
void ExerciseStore(PreferenceStore& s) {
  EXPECT_EQ(s.GetInt("missing", 7), 7);
  EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
  s.SetInt("coins", 120);
  s.SetFloat("speed", 2.5f);
  s.SetString("name", "pebble");
  EXPECT_EQ(s.GetInt("coins"), 120);
  EXPECT_FLOAT_EQ(s.GetFloat("speed"), 2.5f);
  EXPECT_EQ(s.GetString("name"), "pebble");
  // A key holding another kind reads as the default.
  EXPECT_EQ(s.GetInt("speed", -1), -1);
  EXPECT_EQ(s.GetString("coins", "x"), "x");
  s.SetInt("coins", 170);
  EXPECT_EQ(s.GetInt("coins"), 170);
  s.DeleteKey("name");
  EXPECT_FALSE(s.HasKey("name"));
}

TEST(PreferenceStore, MemoryStoreKeepsTypedValues) {
  MemoryPreferenceStore s;
  ExerciseStore(s);
}

TEST(PreferenceStore, SqliteStoreSurvivesReopen) {
  TempDir dir;
  const std::string path = dir.File("data/prefs.db");  // the folder is created
  {
    SqlitePreferenceStore s(path);
    ASSERT_TRUE(s.persistent());
    ExerciseStore(s);
    s.SetString("unicode", "Let\u2019s fight");
  }
  SqlitePreferenceStore again(path);
  EXPECT_EQ(again.GetInt("coins"), 170);
  EXPECT_FLOAT_EQ(again.GetFloat("speed"), 2.5f);
  EXPECT_EQ(again.GetString("unicode"), "Let\u2019s fight");
  EXPECT_FALSE(again.HasKey("name"));
}

// The file names the game that last wrote it, in a table of its own beside
// the schema version: the preferences stay exactly the game's keys.
TEST(PreferenceStore, SqliteFileNamesTheGameThatWroteIt) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  for (const GameVersion& game : {GameVersion{"1.0.0", "0123456789ab"}, GameVersion{"1.1.0", "ba9876543210-dirty"}}) {
    SqlitePreferenceStore s(path);
    s.RecordWriter(game);
    s.SetInt("coins", 5);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<std::string> rows;
  sqlite3_exec(
      db, "SELECT name || '=' || value FROM written_by ORDER BY name",
      [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(rows, (std::vector<std::string>{"gameCommit=ba9876543210-dirty", "gameVersion=1.1.0"}));
  SqlitePreferenceStore again(path);
  EXPECT_EQ(again.GetInt("coins"), 5);
  EXPECT_FALSE(again.HasKey("gameVersion"));
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return result;
}

// The files beside `path` whose name starts with "prefs.db.corrupt-".
std::vector<std::filesystem::path> AsideFiles(const std::string& path) {
  std::vector<std::filesystem::path> aside;
  const std::filesystem::path file(path);
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(file.filename().string() + ".corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-held") == std::string::npos) {
      aside.push_back(entry.path());
    }
  }
  return aside;
}

// Every file of ours that cannot be used is moved aside whole (its log with
// it) and a new one is started, however it was damaged: cut inside the first
// page, at a page boundary or later, zeroed, overwritten. What is not ours to
// move is left exactly as it is and play goes on in memory: a newer game's
// file, a folder, a path that cannot hold a file, and a file another program
// holds locked (which is no damage at all).
TEST(PreferenceStore, EveryDamagedFileIsMovedAsideAndWhatIsNotOursIsLeftAlone) {
  enum class Expect { MovedAside, LeftAlone };
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> spoil;
    Expect expect;
    const char* says;
  };
  const auto cut = [](std::uintmax_t bytes) {
    return [bytes](const std::string& path) { std::filesystem::resize_file(path, bytes); };
  };
  const auto overwrite = [](char (*byte)(std::size_t)) {
    return [byte](const std::string& path) {
      std::string bytes(std::filesystem::file_size(path), '\0');
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = byte(i);
      std::ofstream(path, std::ios::binary) << bytes;
    };
  };
  const Case cases[] = {
      {"cut at a page boundary", cut(4096), Expect::MovedAside, "is damaged"},
      {"cut inside page 1", cut(1024), Expect::MovedAside, "is damaged"},
      {"cut inside the header", cut(100), Expect::MovedAside, "is damaged"},
      {"cut inside page 2", cut(5000), Expect::MovedAside, "is damaged"},
      {"cut after page 2", cut(6144), Expect::MovedAside, "is damaged"},
      {"zero-filled", overwrite([](std::size_t) { return '\0'; }), Expect::MovedAside, "is damaged"},
      {"random", overwrite([](std::size_t i) { return static_cast<char>((i * 2654435761u) >> 13); }),
       Expect::MovedAside, "is damaged"},
      {"with its log and held writes",
       [](const std::string& path) {
         std::filesystem::resize_file(path, 4096);
         std::ofstream(path + "-wal", std::ios::binary) << std::string(100, 'w');
         std::ofstream(path + "-held", std::ios::binary) << std::string(kHeldWritesMagic) + "held";
       },
       Expect::MovedAside, "is damaged"},
      {"written by a newer game",
       [](const std::string& path) {
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       Expect::LeftAlone, "newer version"},
      {"a folder",
       [](const std::string& path) {
         std::filesystem::remove(path);
         std::filesystem::create_directory(path);
       },
       Expect::LeftAlone, "cannot use"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    {
      SqlitePreferenceStore s(path);
      for (int i = 0; i < 40; ++i) s.SetString("key" + std::to_string(i), std::string(100, 'v'));
      s.SetInt("User_Data_CurrentLevel", 7);
    }
    ASSERT_GE(std::filesystem::file_size(path), 8192u);
    c.spoil(path);
    const bool folder = std::filesystem::is_directory(path);
    const std::string before = folder ? std::string() : Contents(path);

    CaptureSink capture;
    {
      SqlitePreferenceStore s(path);
      EXPECT_EQ(s.persistent(), c.expect == Expect::MovedAside);
      EXPECT_FALSE(s.HasKey("User_Data_CurrentLevel"));
      s.SetInt("User_Data_CurrentLevel", 1);
      EXPECT_EQ(s.GetInt("User_Data_CurrentLevel"), 1);
    }
    EXPECT_EQ(capture.Count(LogLevel::Error, c.says), 1) << capture.Lines().front().text;
    const std::vector<std::filesystem::path> aside = AsideFiles(path);
    if (c.expect == Expect::LeftAlone) {
      EXPECT_TRUE(aside.empty());
      if (!folder) {
        EXPECT_EQ(Contents(path), before);
      }
      continue;
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Contents(aside[0].string()), before);
    EXPECT_EQ(capture.Count(LogLevel::Error, "moved it aside to '" + aside[0].string() + "'"), 1);
    if (std::string(c.name) == "with its log and held writes") {
      EXPECT_EQ(Contents(aside[0].string() + "-wal"), std::string(100, 'w'));
      EXPECT_EQ(Contents(aside[0].string() + "-held"), std::string(kHeldWritesMagic) + "held");
    }
    // The new file is sound and keeps what was written to it.
    EXPECT_EQ(IntegrityCheck(path), "ok");
    EXPECT_EQ(SqlitePreferenceStore(path).GetInt("User_Data_CurrentLevel"), 1);
  }
}

// A file another program holds locked is busy, not damaged: the store waits a
// moment, then leaves it alone and plays in memory, and the file is whole
// once the other program lets go.
TEST(PreferenceStore, AFileHeldByAnotherProgramIsNeverMovedAside) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  SqlitePreferenceStore(path).SetInt("User_Data_CurrentLevel", 7);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 8;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(holder);
  CaptureSink capture;
  {
    SqlitePreferenceStore s(path);
    EXPECT_FALSE(s.persistent());
    EXPECT_EQ(capture.Count(LogLevel::Error, "is in use by another program"), 1)
        << (capture.Lines().empty() ? "" : capture.Lines().front().text);
  }
  EXPECT_TRUE(AsideFiles(path).empty());
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  SqlitePreferenceStore again(path);
  EXPECT_TRUE(again.persistent());
  EXPECT_EQ(again.GetInt("User_Data_CurrentLevel"), 7);
}

// A file cut mid-page opens and reads its header; only a check of every page
// shows the damage. It is kept aside, whole, and play goes on in a new file.
TEST(PreferenceStore, TruncatedFileIsMovedAsideAndANewOneStarted) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  {
    SqlitePreferenceStore s(path);
    s.SetInt("User_Data_CurrentLevel", 7);
    s.SetInt("User_Data_Currency", 300);
  }
  ASSERT_GE(std::filesystem::file_size(path), 8192u);
  std::filesystem::resize_file(path, 6144);
  const std::string cut = Contents(path);

  CaptureSink capture;
  {
    SqlitePreferenceStore s(path);
    EXPECT_TRUE(s.persistent());
    EXPECT_FALSE(s.HasKey("User_Data_CurrentLevel"));
    s.SetInt("User_Data_CurrentLevel", 1);
  }
  const std::vector<std::filesystem::path> aside = AsideFiles(path);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Contents(aside[0].string()), cut);
  ASSERT_EQ(capture.Count(LogLevel::Error, "preferences:"), 1);
  EXPECT_EQ(capture.Count(LogLevel::Error, "'" + path + "' is damaged"), 1);
  EXPECT_EQ(capture.Count(LogLevel::Error, "moved it aside to '" + aside[0].string() + "'"), 1);

  EXPECT_EQ(IntegrityCheck(path), "ok");
  SqlitePreferenceStore again(path);
  EXPECT_EQ(again.GetInt("User_Data_CurrentLevel"), 1);
}

// Every value is a 32-bit integer; a file edited to hold more (another tool, a
// hand) reads as the nearest 32-bit value with one warning naming the key,
// rather than wrapping (99 999 999 999 coins were 1 215 752 191).
TEST(PreferenceStore, StoredIntegersPastThirtyTwoBitsAreHeldAtTheirLimit) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  {
    SqlitePreferenceStore s(path);
    s.SetInt("User_Data_Currency", 1);
    s.SetInt("debt", 1);
    s.SetInt("fine", 5);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "UPDATE prefs SET value = 99999999999 WHERE key = 'User_Data_Currency';"
               "UPDATE prefs SET value = -99999999999 WHERE key = 'debt';",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  CaptureSink capture;
  SqlitePreferenceStore s(path);
  EXPECT_EQ(s.GetInt("User_Data_Currency"), 2147483647);
  EXPECT_EQ(s.GetInt("debt"), -2147483648);
  EXPECT_EQ(s.GetInt("fine"), 5);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "'User_Data_Currency' holds 99999999999"), 1);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "preferences:"), 2);
}

// A group of writes reaches the file as one: a process killed inside the
// group leaves none of them (nor anything after), one that closes the group
// leaves all; reads inside the group see each write at once.
TEST(PreferenceStore, AGroupOfWritesIsAllOrNothingAcrossAKill) {
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "group closed" : "killed inside the group");
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    SqlitePreferenceStore(path).SetInt("level", 4);
    const pid_t child = fork();
    if (child == 0) {
      SqlitePreferenceStore s(path);
      {
        PreferenceGroup together(s);
        s.SetInt("level", 5);
        s.SetInt("owed", 50);
        if (s.GetInt("level") != 5) _exit(3);
        {
          PreferenceGroup inner(s);  // nested: the outer group decides
          s.SetString("note", "x");
        }
        if (!closed) kill(getpid(), SIGKILL);
      }
      kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    SqlitePreferenceStore after(path);
    EXPECT_EQ(after.GetInt("level"), closed ? 5 : 4);
    EXPECT_EQ(after.HasKey("owed"), closed);
    EXPECT_EQ(after.HasKey("note"), closed);
  }
}

// A full disk, made real with a file-size limit (which binds root too).
TEST(PreferenceStore, FullDiskKeepsValuesInMemoryAndSaysSoOnce) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  CaptureSink capture;
  SqlitePreferenceStore s(path);
  s.SetInt("level", 3);

  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit tight = old;
  tight.rlim_cur = 64 * 1024;
  setrlimit(RLIMIT_FSIZE, &tight);
  const std::string big(8 * 1024, 'p');
  for (int i = 0; i < 40; ++i) s.SetString("blob" + std::to_string(i), big);
  s.SetInt("level", 4);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(s.GetInt("level"), 4);
  EXPECT_EQ(s.GetString("blob39"), big);
  EXPECT_EQ(capture.Count(LogLevel::Error, "preferences: cannot write"), 1);
  SqlitePreferenceStore reopened(path);
  EXPECT_TRUE(reopened.persistent());
  EXPECT_FALSE(reopened.HasKey("blob39"));  // what did not fit never reached the file
  EXPECT_TRUE(reopened.HasKey("blob0"));
}

// The longest the write-ahead log has been, in frames: the file is reused, not
// shortened, when the log restarts.
int LogFramesHighWater(const std::string& path) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(path + "-wal", ec);
  if (ec || bytes < 32) return 0;
  // The page size, big-endian, at offset 16 of the database header.
  const std::string header = Contents(path).substr(0, 18);
  const int pageSize = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
  return static_cast<int>((bytes - 32) / static_cast<std::uintmax_t>(pageSize + 24));
}

using namespace std::chrono_literals;

// Checkpoints run on a worker: once it has copied the log back, it starts the
// log over itself, so the log stays short and no write pays for that.
TEST(PreferenceStore, WorkerCopiesTheLogBackAndTheLogStartsOver) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  SqlitePreferenceStore s(path, {.frames = 1, .capFrames = 1'000'000, .quiet = 0us});
  ASSERT_NE(s.checkpointer(), nullptr);
  for (int i = 0; i < 200; ++i) {
    s.SetInt("User_Data_Currency", i);
    s.checkpointer()->WaitIdle();
  }
  EXPECT_EQ(s.checkpointer()->checkpoints(), 200);
  EXPECT_EQ(s.checkpointer()->restarts(), 200);
  EXPECT_LE(LogFramesHighWater(path), 4);
  // A burst, and the store goes while the worker may be copying.
  for (int i = 0; i < 300; ++i) s.SetInt("User_Data_Currency", i);
}

// A stream of writes never leaves the worker the quiet it waits for; at the
// cap it goes ahead anyway, beside the stream, and starts the log over while
// the writes made meanwhile are held aside. The stream runs until that has
// happened twice (the worker is a real thread) and never waits for it.
TEST(PreferenceStore, AStreamOfWritesStillHasItsLogStartedOver) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  int writes = 0;
  {
    SqlitePreferenceStore s(path, {.frames = 50, .capFrames = 200, .quiet = 1h});
    ASSERT_NE(s.checkpointer(), nullptr);
    for (; writes < 200'000 && s.checkpointer()->restarts() < 2; ++writes) s.SetInt("User_Data_Currency", writes);
    EXPECT_GE(s.checkpointer()->restarts(), 2);
    EXPECT_LT(LogFramesHighWater(path), writes);
  }  // and stopping does not wait for the hour
  EXPECT_EQ(SqlitePreferenceStore(path).GetInt("User_Data_Currency"), writes - 1);
  EXPECT_FALSE(std::filesystem::exists(path + "-held"));
}

// What a reader of the file itself sees: the value stored for `key`.
std::string StoredValue(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  std::string value = "(none)";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(select) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(select, 0);
      value = text ? reinterpret_cast<const char*>(text) : "(deleted)";
    }
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  return value;
}

// While the worker holds the writers back (a log restart), writes return at
// once and are kept beside the file; they reach it with the first write after
// the hold, as one transaction, and the file beside it is emptied (and goes
// with the store).
TEST(PreferenceStore, WritesDuringALogRestartAreHeldAndThenWritten) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  auto held = [&] { return DecodeHeldWrites(Contents(path + "-held")).writes.size(); };
  auto store = std::make_unique<SqlitePreferenceStore>(
      path, CheckpointLimits{.frames = 1'000'000, .capFrames = 1'000'000, .quiet = 0us});
  SqlitePreferenceStore& s = *store;
  ASSERT_NE(s.checkpointer(), nullptr);
  s.SetInt("coins", 1);
  s.SetString("name", "pebble");
  s.checkpointer()->HoldWriters();
  for (int i = 2; i <= 50; ++i) s.SetInt("coins", i);
  s.SetFloat("speed", 2.5f);
  s.DeleteKey("name");
  EXPECT_EQ(s.GetInt("coins"), 50);
  EXPECT_FALSE(s.HasKey("name"));
  EXPECT_EQ(StoredValue(path, "coins"), "1");
  EXPECT_EQ(StoredValue(path, "name"), "pebble");
  EXPECT_EQ(held(), 51u);

  s.checkpointer()->ReleaseWriters();
  s.SetInt("level", 3);
  EXPECT_EQ(StoredValue(path, "coins"), "50");
  EXPECT_EQ(StoredValue(path, "speed"), "2.5");
  EXPECT_EQ(StoredValue(path, "name"), "(deleted)");
  EXPECT_EQ(StoredValue(path, "level"), "3");
  EXPECT_EQ(held(), 0u);
  store.reset();
  EXPECT_FALSE(std::filesystem::exists(path + "-held"));
}

// A run that ends, or is killed, while writes are held leaves them beside the
// file; the next open takes in those that continue the file's own count, in
// order, and no others: not those the file already has, nothing after a gap,
// nothing after a record cut short.
TEST(PreferenceStore, TheNextOpenTakesInHeldWritesThatContinueTheFile) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  {
    SqlitePreferenceStore s(path);
    s.SetInt("coins", 1);  // write 1
    s.SetInt("level", 1);  // write 2
  }
  auto record = [](std::uint64_t seq, const char* key, int value) {
    return EncodeHeldWrite({seq, key, PreferenceValues::Value(value)});
  };
  const std::string cut = record(6, "coins", 6);
  std::string held = std::string(kHeldWritesMagic) + record(2, "level", 0) + record(3, "coins", 3) +
                     record(4, "level", 4) + record(6, "coins", 99) + cut.substr(0, cut.size() - 1);
  std::ofstream(path + "-held", std::ios::binary) << held;
  CaptureSink capture;
  {
    SqlitePreferenceStore s(path);
    EXPECT_EQ(s.GetInt("coins"), 3);
    EXPECT_EQ(s.GetInt("level"), 4);
    EXPECT_EQ(capture.Count(LogLevel::Info, "2 held writes from the last run"), 1);
  }
  EXPECT_FALSE(std::filesystem::exists(path + "-held"));
  EXPECT_EQ(StoredValue(path, "coins"), "3");
  EXPECT_EQ(StoredValue(path, "level"), "4");

  // A file that is not one of held writes is moved aside, kept, and said so.
  std::ofstream(path + "-held", std::ios::binary) << "not held writes";
  EXPECT_EQ(SqlitePreferenceStore(path).GetInt("coins"), 3);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "is not a file of held writes; moved it aside"), 1);
  EXPECT_FALSE(std::filesystem::exists(path + "-held"));
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().filename().string().rfind("prefs.db-held.corrupt-", 0) == 0) {
      ++kept;
      EXPECT_EQ(Contents(entry.path().string()), "not held writes");
    }
  }
  EXPECT_EQ(kept, 1);
}

// The worker's failures are one log line, never an exception, and cost no write.
TEST(PreferenceStore, WorkerThatCannotOpenTheFileSaysSoOnce) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  const std::string moved = dir.File("moved.db");
  CaptureSink capture;
  {
    SqlitePreferenceStore s(path, {.frames = 1, .capFrames = 1'000'000, .quiet = 0us});
    ASSERT_NE(s.checkpointer(), nullptr);
    // The open connection keeps the file; the worker's first open finds none.
    std::filesystem::rename(path, moved);
    for (int i = 0; i < 20; ++i) {
      s.SetInt("User_Data_Currency", i);
      s.checkpointer()->WaitIdle();
    }
    EXPECT_EQ(s.checkpointer()->checkpoints(), 0);
    EXPECT_EQ(s.GetInt("User_Data_Currency"), 19);
  }
  EXPECT_EQ(capture.Count(LogLevel::Error, "preferences:"), 1);
  EXPECT_EQ(capture.Count(LogLevel::Error, "background checkpoints to '" + path + "' failed"), 1);
  std::filesystem::rename(moved, path);
  EXPECT_EQ(SqlitePreferenceStore(path).GetInt("User_Data_Currency"), 19);
}

// A writer killed with SIGKILL in the middle of a stream of writes must not
// lose any write that had returned, nor leave a damaged file, whether the kill
// lands in a commit, in the worker's checkpoint, or with writes held aside. The
// child reports each returned write through a pipe; the parent kills it after a
// while and checks them all. Tiny limits keep checkpoints running all along.
TEST(PreferenceStore, KilledWriterLosesNoCommittedWrite) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  const CheckpointLimits busy{.frames = 8, .capFrames = 32, .quiet = 0us};
  for (int trial = 0; trial < 6; ++trial) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SqlitePreferenceStore s(path, busy);
      // Every other trial is killed with its writes held back, as during a
      // log restart that never ends.
      if (trial % 2 == 1 && s.checkpointer()) s.checkpointer()->HoldWriters();
      for (int i = 0;; ++i) {
        s.SetInt("trial" + std::to_string(trial) + "_" + std::to_string(i), i);
        if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
      }
    }
    close(fds[1]);
    int acked = -1, value = 0;
    const int killAfter = 50 + trial * 97;
    while (acked < killAfter && read(fds[0], &value, sizeof value) == sizeof value) acked = value;
    kill(child, SIGKILL);
    while (read(fds[0], &value, sizeof value) == sizeof value) acked = value;
    close(fds[0]);
    waitpid(child, nullptr, 0);

    SqlitePreferenceStore check(path);
    ASSERT_TRUE(check.persistent());
    ASSERT_EQ(IntegrityCheck(path), "ok") << "trial " << trial;
    for (int i = 0; i <= acked; ++i) {
      ASSERT_EQ(check.GetInt("trial" + std::to_string(trial) + "_" + std::to_string(i), -1), i)
          << "trial " << trial << " lost write " << i << " of " << acked;
    }
  }
}

}  // namespace
}  // namespace engine
