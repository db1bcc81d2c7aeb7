// Memory across scene changes: the whole game from its start scene, changing
// Home -> Game -> Home through the loading panel, each change run to its end
// (the level prepared and uncovered, the home screen back with its music).
// Reports the resident set size after a warm-up and after the measured round
// trips, and its growth; a scene change that leaks shows as growth that
// scales with the number of trips.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "content/scenes.h"
#include "engine/runtime/runtime.h"
#include "game/screens/home_panel.h"
#include "game/screens/loading_panel.h"
#include "game/screens/scene_changes.h"
#include "game/session/on_game_manager.h"
#include "support/allocation_counter.h"

namespace {

constexpr double kFrame = 0.02;
constexpr int kWarmUpTrips = 20;

// Resident set size in KiB, from /proc.
long ResidentKiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Game {
  std::filesystem::path folder;
  engine::Runtime rt;

  static engine::RuntimeOptions Options(const std::filesystem::path& folder) {
    engine::RuntimeOptions options;
    options.device.dataFolder = folder.string();
    return options;
  }
  static std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pm-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
  }

  Game() : folder(MakeFolder()), rt(Options(folder)) {
    content::RegisterContent(rt);
    if (!rt.scenes().Load(content::kStartScene)) throw std::runtime_error("the start scene is not registered");
    UntilHomeSettled();
  }
  ~Game() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  long frames = 0;
  int gameLoads = 0;

  template <class Pred>
  void Until(Pred pred) {
    for (int i = 0; i < 1000 && !pred(); ++i, ++frames) rt.Tick(kFrame);
    if (!pred()) {
      std::fprintf(stderr, "bench_scene_changes: a scene change did not finish\n");
      std::exit(1);
    }
  }
  void UntilHomeSettled() {
    Until([] {
      return HomePanel::Exists() && !LoadingPanel::Instance().IsShown() && !LoadingPanel::Instance().IsChangingScene();
    });
  }
  void RoundTrip() {
    scene_changes::GotoGame();
    Until([] {
      return OnGameManager::Exists() && OnGameManager::Instance().isLoaded && !LoadingPanel::Instance().IsShown();
    });
    ++gameLoads;
    // The level waits frozen for its loadout; the trip home lets time run.
    rt.clock().SetTimeScale(1.0f);
    scene_changes::GotoHome();
    UntilHomeSettled();
  }
};

void BM_HomeGameHome(benchmark::State& state) {
  Game game;
  for (int i = 0; i < kWarmUpTrips; ++i) game.RoundTrip();
  const long before = ResidentKiB();
  const std::size_t objects = game.rt.objectCount();
  const long frames = game.frames;
  const int scenes = game.rt.scenes().loadCount();
  const std::size_t allocations = bench::AllocationCount();
  for (auto _ : state) game.RoundTrip();
  const long after = ResidentKiB();
  state.counters["rss_before_kib"] = static_cast<double>(before);
  state.counters["rss_after_kib"] = static_cast<double>(after);
  state.counters["rss_growth_kib"] = static_cast<double>(after - before);
  state.counters["allocs_per_trip"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocations),
                                                         benchmark::Counter::kAvgIterations);
  state.counters["frames_per_trip"] =
      static_cast<double>(game.frames - frames) / static_cast<double>(state.iterations());
  state.counters["scenes_loaded"] = static_cast<double>(game.rt.scenes().loadCount() - scenes);
  state.counters["objects_before"] = static_cast<double>(objects);
  state.counters["objects_after"] = static_cast<double>(game.rt.objectCount());
}
// Four times the trips: growth that does not scale with them is no leak.
BENCHMARK(BM_HomeGameHome)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeGameHome)->Iterations(4000)->Unit(benchmark::kMillisecond);

}  // namespace
