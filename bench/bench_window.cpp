// The game in its real window at 1080 x 1920, as a player gets it: an SDL
// window on the X display the benchmark script starts (a virtual one), SDL's
// software renderer drawing into the window's surface, and SDL's present,
// each frame made of the calls the game's window loop makes, in its order:
// the window's events through the input adapter, a change of focus, the
// game's step, the drawing and the present.
//
// - BM_WindowFrame on four screens: a level in play (the HUD over the fight,
//   the player walking and throwing), the home screen with its idling
//   figure, the item shop open over it, and the win popup waiting for a tap.
//   Each frame is timed in CPU time of the whole process (SDL's threads
//   included; the X server's own work is not), for the median and the 99th
//   percentile, and its heap allocations are counted where the C library
//   makes them, ours apart from SDL's and the X libraries'.
// - BM_OneFrameRun: the game program itself started with a window for one
//   frame (`--frames 1`) on a data folder it has used before, timed from its
//   start to its exit, which follows the first frame at once. The way out
//   (the window, the display connection and the sound device closed, the
//   services' threads joined) is in the figure, so it is an upper bound on
//   the start to the first frame.
//
// Without a display (no DISPLAY) both are skipped with the reason.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/installed_data.h"
#include "engine/runtime/runtime.h"
#include "framework/ads/ads_manager.h"
#include "game/screens/game_win_popup.h"
#include "game/screens/home_panel.h"
#include "platform/render/renderer.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "support/allocation_counter.h"
#include "support/game_level.h"
#include "support/percentile.h"

extern char** environ;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr double kFrame = 1.0 / 60.0;

enum class Screen { Play, Home, Shop, Win };

double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

bool NeedDisplay(benchmark::State& state) {
  std::string why;
  if (platform::SdlWindow::DisplayAvailable(&why)) return true;
  state.SkipWithError(why.c_str());
  return false;
}

// The screen's game: a level from the game scene, or the home screen, moved
// on by one frame at a time.
struct ScreenGame {
  std::unique_ptr<GameLevel> level;
  std::unique_ptr<engine::Runtime> home;

  explicit ScreenGame(Screen screen) {
    if (screen == Screen::Play || screen == Screen::Win) {
      level = std::make_unique<GameLevel>(4, kWidth, kHeight);
      for (int i = 0; i < 240; ++i) level->Frame();  // into the fight
      if (screen == Screen::Win) {
        level->manager->GameCompleted();
        for (int i = 0; i < 600 && !(GameWinPopup::instance() && GameWinPopup::instance()->isReady); ++i)
          level->rt.Tick(kFrame);
        if (!GameWinPopup::instance()) throw std::runtime_error("no win popup");
        // The popup is ready once the win interstitial has closed; the ad
        // network then loads the next one (and telemetry logs the ad). The
        // player's waiting win popup is the one after that.
        for (int i = 0; i < 1200 && !AdsManager::Instance().IsInterstitialAdsAvailable(); ++i) level->rt.Tick(kFrame);
      }
      return;
    }
    home = std::make_unique<engine::Runtime>();
    home->device().screenWidth = kWidth;
    home->device().screenHeight = kHeight;
    home->device().safeArea = {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)};
    AddGameManagers(*home);
    if (!home->scenes().Load("Home")) throw std::runtime_error("the home scene is not registered");
    for (int i = 0; i < 30; ++i) home->Tick(kFrame);
    if (screen == Screen::Shop) HomePanel::Instance().OnSkinButtonClicked();
  }
  engine::Runtime& rt() { return level ? level->rt : *home; }
  // The win popup waits: its level is not played on.
  void Step(Screen screen) {
    if (level && screen == Screen::Play) {
      level->Frame();
    } else {
      rt().Tick(kFrame);
    }
  }
};

void BM_WindowFrame(benchmark::State& state) {
  if (!NeedDisplay(state)) return;
  const auto screen = static_cast<Screen>(state.range(0));
  std::string error;
  auto window =
      platform::SdlWindow::Open({.title = "bench", .width = kWidth, .height = kHeight, .resizable = false}, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  ScreenGame game(screen);
  platform::Renderer::Options drawing;
  drawing.fonts = app::GameFonts();
  drawing.surface = [&window] { return window->softwareSurface(); };
  platform::Renderer renderer(window->renderer(), drawing);
  platform::SdlInput input(game.rt());
  platform::Letterbox area = window->gameArea();
  bool focused = window->focused();
  auto one = [&] {
    const engine::Vec2 pixelsPerUnit = window->pixelsPerWindowUnit();
    bool open = true;
    // What the controls took would go to a replay recorder; none runs here.
    for (SDL_Event e; window->NextEvent(e, open);) (void)input.Handle(e, area, pixelsPerUnit);
    if (!open) return false;
    input.Refresh();
    if (window->focused() != focused) {
      focused = window->focused();
      if (!focused) input.ReleaseAll();
      game.rt().SetAppPaused(!focused);
    }
    area = window->gameArea();
    game.Step(screen);
    renderer.Draw(game.rt(), area);
    window->Present();
    return true;
  };
  for (int i = 0; i < 300; ++i) (void)one();  // caches filled, buffers grown, the window mapped
  bench::LocateLibraries();

  std::vector<double> cpu;
  cpu.reserve(static_cast<std::size_t>(state.max_iterations));
  const bench::AllocationsByCaller before = bench::AllocationCountByCaller();
  int allocatingFrames = 0;  // frames in which we allocated at all
  for (auto _ : state) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double start = CpuMilliseconds();
    const std::size_t oursBefore = bench::AllocationCountByCaller().ours;
    if (!one()) {
      state.SkipWithError("the window was closed");
      return;
    }
    cpu.push_back(CpuMilliseconds() - start);
    allocatingFrames += bench::AllocationCountByCaller().ours != oursBefore ? 1 : 0;
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
  }
  const bench::AllocationsByCaller after = bench::AllocationCountByCaller();
  const auto perFrame = [&](std::size_t a, std::size_t b) {
    return static_cast<double>(b - a) / static_cast<double>(cpu.size());
  };
  state.counters["cpu_p50_ms"] = bench::Percentile(cpu, 0.5);
  state.counters["cpu_p99_ms"] = bench::Percentile(cpu, 0.99);
  state.counters["cpu_max_ms"] = bench::Percentile(cpu, 1.0);
  state.counters["allocs_ours"] = perFrame(before.ours, after.ours);
  state.counters["allocs_sdl"] = perFrame(before.sdl, after.sdl);
  state.counters["allocs_x11"] = perFrame(before.x11, after.x11);
  state.counters["frames_allocating"] = allocatingFrames;
}

// The game program beside this benchmark's folder.
std::string GameProgram() {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "pebblemoor").string();
}

// Runs the program to its end; its wall time in milliseconds, or a negative
// number when it failed.
double RunMilliseconds(const std::string& program, const std::string& dataDir) {
  std::vector<std::string> args = {program, "--data-dir", dataDir, "--frames", "1", "--seed", "1"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1.0;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_OneFrameRun(benchmark::State& state) {
  if (!NeedDisplay(state)) return;
  const std::string program = GameProgram();
  char pattern[] = "/tmp/pm-start-XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("cannot make a data folder");
    return;
  }
  const std::string dataDir = pattern;
  // Warm: the program's files in the page cache, the data folder made.
  for (int i = 0; i < 2; ++i) {
    if (RunMilliseconds(program, dataDir) < 0.0) {
      state.SkipWithError(("cannot run " + program).c_str());
      std::filesystem::remove_all(dataDir);
      return;
    }
  }
  std::vector<double> runs;
  for (auto _ : state) {
    const double ms = RunMilliseconds(program, dataDir);
    if (ms < 0.0) {
      state.SkipWithError("a run failed");
      break;
    }
    runs.push_back(ms);
    state.SetIterationTime(ms * 1e-3);
  }
  std::filesystem::remove_all(dataDir);
  if (runs.empty()) return;
  state.counters["p50_ms"] = bench::Percentile(runs, 0.5);
  state.counters["min_ms"] = bench::Percentile(runs, 0.0);
}

BENCHMARK(BM_WindowFrame)
    ->ArgName("screen")
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneFrameRun)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
