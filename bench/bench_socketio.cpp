// Our Socket.IO client beside the npm one, against the same local npm server,
// in rounds that alternate (ours, npm, ours, npm, ...) so both meet the same
// machine; each counter is the median of its side's rounds.
//
// BM_SocketIoThroughput/bytes:N — a burst of events whose message text has N
// characters, timed until the server has them all (one echo sent after them
// comes back). Counters: ours_events_per_s, npm_events_per_s, speedup (ours
// over npm), ours_emit_ms (the caller's thread inside Emit for the burst).
// BM_SocketIoEchoLatency — 10 000 small echoes, one after another. Counters:
// ours_p50_us, npm_p50_us, ours_p99_us, npm_p99_us, p50_gain and p99_gain (npm
// over ours: above 1 means ours is faster).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "platform/socketio/socket_io_client.h"
#include "tests/support/socketio_peer.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;
using platform::testing::SocketIoPeer;

constexpr int kRounds = 5;
constexpr int kEchoes = 10000;
constexpr int kSmallBytes = 4;

// Enough events for a burst of a few hundred milliseconds at every size.
int EventsFor(int bytes) { return bytes <= 64 ? 100000 : bytes <= 2048 ? 40000 : 10000; }

nlohmann::ordered_json Payload(int i, const std::string& text) {
  return {{"level", "info"}, {"message", text}, {"value", i}};
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Our client, connected, with "echo" events counted by `echoes`.
struct Connected {
  engine::Runtime rt;
  platform::SocketIoClient client;
  int echoes = 0;

  explicit Connected(SocketIoPeer& peer) : client(rt, peer.Url()) {
    client.On("echo", [this](const json&) { ++echoes; });
    (void)client.Open();
    platform::testing::PumpUntil(
        rt, [this] { return client.IsOpen(); }, &peer);
  }
  // Runs what the I/O thread posted until `echoes` reaches `target`; spins, so
  // the figure is the client's, not a frame's wait. Between two looks at the
  // dispatcher it waits a quarter of a microsecond: a loop that did nothing but
  // lock the dispatcher's mutex would make the I/O thread, posting, sleep on it
  // (a game drains once a frame and never does).
  bool AwaitEchoes(int target) {
    const auto limit = Clock::now() + std::chrono::seconds(60);
    while (echoes < target) {
      rt.dispatcher().Drain();
      const auto now = Clock::now();
      if (now > limit) break;
      while (Clock::now() - now < std::chrono::nanoseconds(250)) {
      }
    }
    return echoes >= target;
  }
};

// One server for every benchmark in the run, so both clients meet the same
// one; it is warmed up first, so whichever client runs first does not pay for
// the server's compiler.
SocketIoPeer* Server(benchmark::State& state) {
  static std::unique_ptr<SocketIoPeer> peer = [] {
    auto p = std::make_unique<SocketIoPeer>();
    if (!p->Start({.args = {"--quiet", "--echo", "echo"}})) return p;
    Connected warm(*p);
    for (const int bytes : {kSmallBytes, 1024, 10240}) {
      const std::string text(static_cast<std::size_t>(bytes), 'x');
      for (int i = 0; i < EventsFor(bytes) / 4; ++i) (void)warm.client.Emit("log", Payload(i, text));
    }
    const std::string small(kSmallBytes, 'x');
    for (int i = 0; i < kEchoes / 4; ++i) {
      (void)warm.client.Emit("echo", Payload(i, small));
      warm.AwaitEchoes(i + 1);
    }
    return p;
  }();
  if (peer->port() == 0) {
    state.SkipWithError(peer->error().c_str());
    return nullptr;
  }
  return peer.get();
}

// Runs the npm client script and returns the JSON line it prints.
json RunNodeClient(SocketIoPeer& peer, const char* mode, int count, int bytes) {
  const std::string command = "node '" + platform::testing::TestPeersDir() + "/bench_client.js' " + peer.Url() + " " +
                              mode + " " + std::to_string(count) + " " + std::to_string(bytes);
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return nullptr;
  std::string out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return json::parse(out, nullptr, false);
}

struct Burst {
  double seconds = 0;
  double emitSeconds = 0;
};

// Our client's burst, or seconds 0 when the server did not confirm it.
Burst OursBurst(SocketIoPeer& peer, int events, const std::string& text) {
  Connected c(peer);
  const auto start = Clock::now();
  for (int i = 0; i < events; ++i) (void)c.client.Emit("log", Payload(i, text));
  Burst burst;
  burst.emitSeconds = Seconds(Clock::now() - start);
  (void)c.client.Emit("echo", "done");
  if (c.AwaitEchoes(1)) burst.seconds = Seconds(Clock::now() - start);
  return burst;
}

struct Latency {
  double p50Us = 0;
  double p99Us = 0;
};

Latency OursLatency(SocketIoPeer& peer, const std::string& text) {
  Connected c(peer);
  std::vector<double> us;
  us.reserve(kEchoes);
  for (int i = 0; i < kEchoes; ++i) {
    const auto sent = Clock::now();
    (void)c.client.Emit("echo", Payload(i, text));
    if (!c.AwaitEchoes(i + 1)) return {};
    us.push_back(Seconds(Clock::now() - sent) * 1e6);
  }
  std::sort(us.begin(), us.end());
  return {us[kEchoes / 2], us[kEchoes * 99 / 100]};
}

void BM_SocketIoThroughput(benchmark::State& state) {
  SocketIoPeer* peer = Server(state);
  if (!peer) return;
  const int bytes = static_cast<int>(state.range(0));
  const int events = EventsFor(bytes);
  const std::string text(static_cast<std::size_t>(bytes), 'x');
  for (auto _ : state) {
    std::vector<double> ours, npm, emit, oursSeconds;
    for (int round = 0; round < kRounds; ++round) {
      const Burst burst = OursBurst(*peer, events, text);
      if (burst.seconds <= 0) return state.SkipWithError("the server did not confirm our events");
      ours.push_back(events / burst.seconds);
      oursSeconds.push_back(burst.seconds);
      emit.push_back(burst.emitSeconds * 1e3);
      json result = RunNodeClient(*peer, "throughput", events, bytes);
      if (!result.is_object()) return state.SkipWithError("the npm client failed");
      npm.push_back(events / result["seconds"].get<double>());
    }
    state.SetIterationTime(Median(oursSeconds));
    state.counters["ours_events_per_s"] = Median(ours);
    state.counters["npm_events_per_s"] = Median(npm);
    state.counters["speedup"] = Median(ours) / Median(npm);
    state.counters["ours_emit_ms"] = Median(emit);
  }
}

void BM_SocketIoEchoLatency(benchmark::State& state) {
  SocketIoPeer* peer = Server(state);
  if (!peer) return;
  const std::string text(kSmallBytes, 'x');
  for (auto _ : state) {
    std::vector<double> ours50, ours99, npm50, npm99;
    for (int round = 0; round < kRounds; ++round) {
      const Latency ours = OursLatency(*peer, text);
      if (ours.p50Us <= 0) return state.SkipWithError("an echo did not come back");
      ours50.push_back(ours.p50Us);
      ours99.push_back(ours.p99Us);
      json result = RunNodeClient(*peer, "latency", kEchoes, kSmallBytes);
      if (!result.is_object()) return state.SkipWithError("the npm client failed");
      npm50.push_back(result["p50Us"].get<double>());
      npm99.push_back(result["p99Us"].get<double>());
    }
    state.SetIterationTime(Median(ours50) * 1e-6 * kEchoes);
    state.counters["ours_p50_us"] = Median(ours50);
    state.counters["npm_p50_us"] = Median(npm50);
    state.counters["ours_p99_us"] = Median(ours99);
    state.counters["npm_p99_us"] = Median(npm99);
    state.counters["p50_gain"] = Median(npm50) / Median(ours50);
    state.counters["p99_gain"] = Median(npm99) / Median(ours99);
  }
}

BENCHMARK(BM_SocketIoThroughput)
    ->ArgName("bytes")
    ->Arg(kSmallBytes)
    ->Arg(1024)
    ->Arg(10240)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SocketIoEchoLatency)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
