#include "platform/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Sets SDL's audio driver for one test, as a user would from the shell.
class AudioDriverEnv {
 public:
  explicit AudioDriverEnv(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  ~AudioDriverEnv() { unsetenv("SDL_AUDIODRIVER"); }
  AudioDriverEnv(const AudioDriverEnv&) = delete;
  AudioDriverEnv& operator=(const AudioDriverEnv&) = delete;
};

// The dummy driver pulls samples in real time like a sound card, so this one
// test runs a few hundred milliseconds of wall-clock time.
TEST(SdlAudioDevice, PlaysTheMixThroughTheDummyDriverAndClosesCleanly) {
  AudioDriverEnv env("dummy");
  std::string error;
  std::unique_ptr<SdlAudioDevice> opened = SdlAudioDevice::Open({}, &error);
  ASSERT_TRUE(opened) << error;
  EXPECT_EQ(opened->driver(), "dummy");
  EXPECT_EQ(opened->sampleRate(), 48000);
  SdlAudioDevice& device = *opened;

  {
    engine::Runtime rt;
    engine::AudioMixer::Of(rt).SetDevice(std::move(opened));
    using namespace engine::clip_synth;
    auto& source = rt.CreateObject("tone").AddComponent<engine::AudioSource>(ToClip("a", Tone(Wave::Sine, 440, 1.0f)));
    source.SetLoop(true);

    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (Clock::now() - start < 300ms) {
      std::this_thread::sleep_for(10ms);
      const Clock::time_point now = Clock::now();
      rt.Tick(std::chrono::duration<double>(now - last).count());
      last = now;
    }
    EXPECT_TRUE(source.isPlaying());
    // The audio thread took a good share of 300 ms of sound, and never more
    // than was queued; the queue stays under its ceiling.
    EXPECT_GT(device.framesPlayed(), 48000u / 10);
    EXPECT_LE(device.queuedFrames(), 48000u / 5 + 1024);
  }  // the runtime closes the device; the audio thread must be gone by now
}

TEST(SdlAudioDevice, FallsBackToTheDummyDriverWithOneLineWhenNoDeviceOpens) {
  AudioDriverEnv env("no-such-driver");
  engine::CaptureSink log;
  std::unique_ptr<engine::AudioDevice> device = SdlAudioDevice::OpenOrSilent();
  ASSERT_TRUE(device);
  auto* sdl = dynamic_cast<SdlAudioDevice*>(device.get());
  ASSERT_NE(sdl, nullptr);
  EXPECT_EQ(sdl->driver(), "dummy");
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "no audio device; running silent"), 1);

  const std::vector<float> frames(480, 0.5f);
  sdl->Submit(frames);
  EXPECT_GE(sdl->queuedFrames() + sdl->framesPlayed(), 480u);  // queued behind the silent lead
}

}  // namespace
}  // namespace platform
