// The mixer in a level: looping music at a raised pitch and four effect
// sources firing overlapping one-shots, mixed at 60 frames per second.
#include <benchmark/benchmark.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/runtime/runtime.h"
#include "support/allocation_counter.h"

namespace {

using namespace engine::clip_synth;

void BM_MixerFrame(benchmark::State& state) {
  const int effectEvery = static_cast<int>(state.range(0));  // frames between effects
  engine::Runtime rt;
  auto& music = rt.CreateObject("music").AddComponent<engine::AudioSource>(
      ToClip("music", Melody(Wave::Triangle, {{262, 0.5f}, {330, 0.5f}, {392, 0.5f}, {523, 0.5f}})));
  music.SetLoop(true);
  music.SetPitch(1.2f);
  const engine::ClipPtr bomb = ToClip("bomb", LowPass(Noise(0.4f), 600));
  engine::AudioSource* channels[4];
  for (auto*& c : channels) {
    c = &rt.CreateObject("sfx").AddComponent<engine::AudioSource>();
    c->SetVolume(0.8f);
  }
  for (int i = 0; i < 10; ++i) rt.Tick(1.0 / 60.0);

  int frame = 0;
  int channel = 0;
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) {
    if (++frame % effectEvery == 0) {
      channels[channel]->PlayOneShot(bomb);
      channel = (channel + 1) % 4;
    }
    rt.Tick(1.0 / 60.0);
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / state.iterations());
  state.counters["one-shots"] = static_cast<double>(engine::AudioMixer::Of(rt).oneShotsInUse());
}
// An effect every frame keeps about 24 one-shots sounding; every 6th, about 4.
BENCHMARK(BM_MixerFrame)->Arg(1)->Arg(6);

}  // namespace
