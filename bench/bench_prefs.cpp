// The SQLite preference store: the latency of a committed write (its tail is
// what a frame feels), a read from the in-memory mirror, and a read through
// SQLite itself, which is what every read would cost without the mirror.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/sqlite_preference_store.h"
#include "support/percentile.h"

namespace {

using Clock = std::chrono::steady_clock;

// Empties the directory first, so rows stored by an earlier run or repetition cannot affect this
// one.
std::string FreshPath() {
  const auto dir = std::filesystem::temp_directory_path() / "pm-bench-prefs";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return (dir / "prefs.db").string();
}

// The keys a level's end writes, in turn.
constexpr std::array<const char*, 4> kKeys = {"User_Data_Currency", "User_Data_CurrentLevel", "User_Data_Progress",
                                              "User_Data_SkinId"};

// One write's wall time, and whether the thread gave the processor up during
// it (it waited for a lock, the disk or a sleep) rather than having it taken
// by another process, which on a busy machine is most of a slow write.
struct Timed {
  double micros;
  bool waited;
};

void ReportLatency(benchmark::State& state, std::vector<Timed> writes) {
  std::vector<double> micros;
  double maxWaited = 0.0;
  int waitedOverMs = 0;
  for (const Timed& w : writes) {
    micros.push_back(w.micros);
    if (!w.waited) continue;
    maxWaited = std::max(maxWaited, w.micros);
    if (w.micros > 1000.0) ++waitedOverMs;
  }
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = bench::Percentile(micros, 0.5);
  state.counters["p99_us"] = bench::Percentile(micros, 0.99);
  state.counters["p999_us"] = bench::Percentile(micros, 0.999);
  state.counters["p9999_us"] = bench::Percentile(micros, 0.9999);
  state.counters["max_us"] = micros.back();
  state.counters["over_100us"] =
      static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 100.0));
  state.counters["over_1ms"] =
      static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
  // The store's own waits: the slowest write during which the thread blocked,
  // and how many such writes took over a millisecond.
  state.counters["max_waited_us"] = maxWaited;
  state.counters["waited_over_1ms"] = waitedOverMs;
}

long VoluntarySwitches() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

// Times each write of the loop; with `burst`, the rest of a 60 fps frame (a
// sleep) follows every `burst` writes.
void TimedWrites(benchmark::State& state, int burst) {
  engine::SqlitePreferenceStore store(FreshPath());
  std::vector<Timed> writes;
  writes.reserve(static_cast<std::size_t>(state.max_iterations));
  int i = 0;
  for (auto _ : state) {
    const long switches = VoluntarySwitches();
    const auto start = Clock::now();
    store.SetInt(kKeys[static_cast<std::size_t>(i) % kKeys.size()], i);
    const auto end = Clock::now();
    const bool waited = VoluntarySwitches() != switches;
    ++i;
    if (burst > 0 && i % burst == 0) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    writes.push_back({std::chrono::duration<double, std::micro>(end - start).count(), waited});
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  ReportLatency(state, std::move(writes));
}

// Back-to-back writes: the worst case for the store's log, which never sees a
// quiet moment to be copied back in.
void BM_PrefWrite(benchmark::State& state) { TimedWrites(state, 0); }
BENCHMARK(BM_PrefWrite)->UseManualTime()->Iterations(100000)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// Writes the way a game makes them: a burst inside one frame, then the rest of
// the frame without any. 100 to a frame is far more than any screen writes.
void BM_PrefWriteInFrames(benchmark::State& state) { TimedWrites(state, 100); }
BENCHMARK(BM_PrefWriteInFrames)->UseManualTime()->Iterations(100000)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_PrefReadMirror(benchmark::State& state) {
  engine::SqlitePreferenceStore store(FreshPath());
  store.SetInt("User_Data_Currency", 170);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("User_Data_Currency", 0));
}
BENCHMARK(BM_PrefReadMirror)->Repetitions(3)->ReportAggregatesOnly(true);

// A prepared lookup by key on a second connection to the store's file, after
// enough writes that the value lives in the write-ahead log.
void BM_PrefReadSqlite(benchmark::State& state) {
  const std::string path = FreshPath();
  engine::SqlitePreferenceStore store(path);
  for (int i = 0; i < 500; ++i) store.SetInt(kKeys[static_cast<std::size_t>(i) % kKeys.size()], i);
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) != SQLITE_OK) {
    state.SkipWithError("cannot read the store's file");
  } else {
    for (auto _ : state) {
      sqlite3_bind_text(select, 1, "User_Data_Currency", -1, SQLITE_STATIC);
      if (sqlite3_step(select) != SQLITE_ROW) {
        state.SkipWithError("key not found");
        break;
      }
      benchmark::DoNotOptimize(sqlite3_column_int(select, 0));
      sqlite3_reset(select);
    }
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
}
BENCHMARK(BM_PrefReadSqlite)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
