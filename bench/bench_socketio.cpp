// Our Socket.IO client beside the npm one, against the same local npm server:
// throughput of 100 000 small events (timed until the server has them all: one
// echo sent after them comes back) and the round trip of 10 000 echoes, one
// after another. Each result is one iteration timed by hand; the counters carry
// the figures (events/s, p50 and p99 in microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/runtime/runtime.h"
#include "platform/socketio/socket_io_client.h"
#include "tests/support/socketio_peer.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;
using platform::testing::SocketIoPeer;

constexpr int kEvents = 100000;
constexpr int kEchoes = 10000;

json Payload(int i) { return {{"level", "info"}, {"message", "tick"}, {"value", i}}; }

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Our client, connected, with "echo" events counted by `echoes`.
struct Connected {
  engine::Runtime rt;
  platform::SocketIoClient client;
  int echoes = 0;

  explicit Connected(SocketIoPeer& peer) : client(rt, peer.Url()) {
    client.On("echo", [this](const json&) { ++echoes; });
    (void)client.Open();
    platform::testing::PumpUntil(rt, [this] { return client.IsOpen(); }, &peer);
  }
  // Runs what the I/O thread posted until `echoes` reaches `target`; spins, so
  // the figure is the client's, not a frame's wait.
  void AwaitEchoes(int target) {
    const auto limit = Clock::now() + std::chrono::seconds(60);
    while (echoes < target && Clock::now() < limit) rt.dispatcher().Drain();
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
    for (int i = 0; i < kEvents / 4; ++i) (void)warm.client.Emit("log", Payload(i));
    for (int i = 0; i < kEchoes / 4; ++i) {
      (void)warm.client.Emit("echo", Payload(i));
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
json RunNodeClient(SocketIoPeer& peer, const char* mode, int count) {
  const std::string command = "node '" + platform::testing::TestPeersDir() + "/bench_client.js' " + peer.Url() +
                              " " + mode + " " + std::to_string(count);
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return nullptr;
  std::string out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return json::parse(out, nullptr, false);
}

void ReportThroughput(benchmark::State& state, double seconds) {
  state.SetIterationTime(seconds);
  state.counters["events/s"] = benchmark::Counter(kEvents / seconds);
}

void ReportLatency(benchmark::State& state, double p50Us, double p99Us, double totalSeconds) {
  state.SetIterationTime(totalSeconds);
  state.counters["p50_us"] = benchmark::Counter(p50Us);
  state.counters["p99_us"] = benchmark::Counter(p99Us);
}

void BM_Throughput_Ours(benchmark::State& state) {
  SocketIoPeer* peer = Server(state);
  if (!peer) return;
  for (auto _ : state) {
    Connected c(*peer);
    const auto start = Clock::now();
    for (int i = 0; i < kEvents; ++i) (void)c.client.Emit("log", Payload(i));
    // How long the caller's thread spent emitting; the network thread writes meanwhile.
    state.counters["emit_loop_ms"] = benchmark::Counter(Seconds(Clock::now() - start) * 1e3);
    (void)c.client.Emit("echo", "done");
    c.AwaitEchoes(1);
    ReportThroughput(state, Seconds(Clock::now() - start));
    if (c.echoes != 1) state.SkipWithError("the server did not confirm the events");
  }
}

void BM_Throughput_Npm(benchmark::State& state) {
  SocketIoPeer* peer = Server(state);
  if (!peer) return;
  for (auto _ : state) {
    json result = RunNodeClient(*peer, "throughput", kEvents);
    if (!result.is_object()) return state.SkipWithError("the npm client failed");
    ReportThroughput(state, result["seconds"].get<double>());
  }
}

void BM_EchoLatency_Ours(benchmark::State& state) {
  SocketIoPeer* peer = Server(state);
  if (!peer) return;
  for (auto _ : state) {
    Connected c(*peer);
    std::vector<double> us;
    us.reserve(kEchoes);
    const auto start = Clock::now();
    for (int i = 0; i < kEchoes; ++i) {
      const auto sent = Clock::now();
      (void)c.client.Emit("echo", Payload(i));
      c.AwaitEchoes(i + 1);
      us.push_back(Seconds(Clock::now() - sent) * 1e6);
    }
    const double total = Seconds(Clock::now() - start);
    std::sort(us.begin(), us.end());
    ReportLatency(state, us[kEchoes / 2], us[kEchoes * 99 / 100], total);
  }
}

void BM_EchoLatency_Npm(benchmark::State& state) {
  SocketIoPeer* peer = Server(state);
  if (!peer) return;
  for (auto _ : state) {
    const auto start = Clock::now();
    json result = RunNodeClient(*peer, "latency", kEchoes);
    if (!result.is_object()) return state.SkipWithError("the npm client failed");
    ReportLatency(state, result["p50Us"].get<double>(), result["p99Us"].get<double>(), Seconds(Clock::now() - start));
  }
}

BENCHMARK(BM_Throughput_Ours)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Throughput_Npm)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EchoLatency_Ours)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EchoLatency_Npm)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
