// The SQLite preference store: one committed write, one read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/prefs/sqlite_preference_store.h"

namespace {

// Empties the directory first, so rows stored by an earlier run or repetition cannot affect this
// one.
std::string FreshPath() {
  const auto dir = std::filesystem::temp_directory_path() / "pm-bench-prefs";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return (dir / "prefs.db").string();
}

void BM_PrefWrite(benchmark::State& state) {
  engine::SqlitePreferenceStore store(FreshPath());
  int i = 0;
  // The value differs on each pass, so every write really changes the stored number.
  for (auto _ : state) store.SetInt("User_Data_Currency", ++i);
}
BENCHMARK(BM_PrefWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefRead(benchmark::State& state) {
  engine::SqlitePreferenceStore store(FreshPath());
  // Stored before timing starts, so the reads find the key instead of returning the default 0.
  store.SetInt("User_Data_Currency", 170);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("User_Data_Currency", 0));
}
BENCHMARK(BM_PrefRead)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
