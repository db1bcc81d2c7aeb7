/*
 * Checks audio playback without a sound card: sources play clips through the mixer into a device
 * that records what it is given, and the tests compare that recording and the sources' own time
 * with worked-out numbers. A Runtime drives it all: Tick mixes a frame's worth of sound and
 * Heard() takes what arrived since the last call, so the order of the two decides what a check
 * sees. The clips are made to be read back, a constant level for sums and a ramp for positions.
 * The later tests need no device: they check synthesised samples by count, sign changes and peak,
 * and the ring buffer both alone and between two threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_ring_buffer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/script_component.h"

namespace engine {
namespace {

using namespace clip_synth;

constexpr int kRate = 48000;
constexpr double kFrame = 0.02;  // 960 device frames at 48 kHz
// 48000 * 0.02; change it together with kRate or kFrame, as the expected sizes below rest on it.
constexpr std::size_t kFrameSamples = 960;

// Sign changes: a pure tone of f Hz has 2f of them per second.
int ZeroCrossings(const std::vector<float>& s) {
  int n = 0;
  // Adds 1 where two neighbours differ in sign. Zero counts as positive, so a tone that starts at
  // 0 and rises adds nothing there; an empty or one-sample list gives 0.
  for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
  return n;
}

float Peak(const std::vector<float>& s) {
  float p = 0.0f;
  // A NaN sample would go unnoticed: std::max keeps p when the comparison with v is false.
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

double Sum(const std::vector<float>& s) {
  // Summed in double, so that rounding over tens of thousands of floats does not look like an
  // offset.
  double total = 0.0;
  for (float v : s) total += v;
  return total;
}

std::vector<float> Slice(const std::vector<float>& s, std::size_t from, std::size_t count) {
  // Nothing is clamped: from + count must not go past the end of s.
  return {s.begin() + static_cast<std::ptrdiff_t>(from), s.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// A constant level: what a mix of several of them sums to is easy to read.
ClipPtr Level(float level, float seconds) {
  return AudioClip::Make("level", std::vector<float>(static_cast<std::size_t>(seconds * kRate), level));
}

// Sample i holds i / size, so a rendered sample tells where in the clip it came from.
std::vector<float> RampSamples(float seconds) {
  std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
  // The top value stays just below 1. In a clip of one second the value equals the time in seconds
  // (sample 24000 holds 0.5), which lets tests compare samples with time() directly.
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(i) / static_cast<float>(s.size());
  return s;
}
ClipPtr Ramp(float seconds) { return AudioClip::Make("ramp", RampSamples(seconds)); }
// The same, made when first heard.
ClipPtr LazyRamp(float seconds) {
  // The length is announced here, before any sample exists. The maker runs later, so it holds its
  // own copy of seconds.
  return AudioClip::Lazy("ramp", static_cast<std::size_t>(seconds * kRate), kRate,
                         [seconds] { return RampSamples(seconds); });
}

// Member order matters: the mixer is fetched from rt, so rt has to be built first. The device
// pointer does not own; the mixer does once the constructor has handed the device over.
struct AudioFixture : ::testing::Test {
  Runtime rt;
  AudioMixer& mixer = AudioMixer::Of(rt);
  NullAudioDevice* device = nullptr;

  AudioFixture() {
    // The second argument is the recording room in frames, here four seconds. The raw pointer has
    // to be taken before the move empties d.
    auto d = std::make_unique<NullAudioDevice>(kRate, 4 * kRate);
    device = d.get();
    mixer.SetDevice(std::move(d));
  }
  // A source that waits for Play().
  AudioSource& Source(ClipPtr clip = nullptr) {
    auto& s = rt.CreateObject("speaker").AddComponent<AudioSource>(std::move(clip));
    // Not too late although the component is already enabled: play-on-enable takes effect at the
    // next mix, not inside AddComponent.
    s.SetPlayOnEnable(false);
    return s;
  }
  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) rt.Tick(dt);
  }
  // What the device got since the last call.
  std::vector<float> Heard() {
    // Copied before the recording is cleared. Tests also call this for the clearing alone, to drop
    // sound they do not want to check.
    std::vector<float> s = device->recorded();
    device->ClearRecording();
    return s;
  }
};

// A first look: a source plays its clip into the device, one frame's worth of
// sound per frame, starting with the frame's mix.
TEST_F(AudioFixture, SourcePlaysItsClipFrameByFrame) {
  ClipPtr ramp = Ramp(1.0f);
  AudioSource& source = rt.CreateObject("radio").AddComponent<AudioSource>(ramp);  // plays on enable
  EXPECT_FALSE(source.isPlaying());                                                // starts with the mix

  rt.Tick(kFrame);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.02f);
  const std::vector<float> heard = Heard();
  ASSERT_EQ(heard.size(), kFrameSamples);
  // At volume 1, pitch 1 and equal rates the samples arrive unchanged, so an exact comparison
  // holds.
  EXPECT_TRUE(std::equal(heard.begin(), heard.end(), ramp->samples().begin()));

  // Audio follows real time, not the game's time scale.
  rt.clock().SetTimeScale(0.0f);
  // Together with the tick above this makes five frames, 5 * 0.02 = 0.1 s, all of them submitted
  // although game time stands still.
  Frames(4);
  EXPECT_FLOAT_EQ(source.time(), 0.1f);
  EXPECT_EQ(device->submittedFrames(), 5 * kFrameSamples);
}

TEST_F(AudioFixture, PitchAndClipRateSetTheHeardFrequency) {
  struct Case {
    int clipRate;
    float pitch;
    int heardHz;
  };
  // The heard tone is 440 times the pitch. The clip's own rate must drop out: a 440 Hz tone stored
  // at 24000 Hz is still heard at 440, and one at 96000 Hz with pitch 1.5 at 660.
  for (const Case c : {Case{48000, 1.0f, 440}, Case{48000, 2.0f, 880}, Case{48000, 0.5f, 220}, Case{24000, 1.0f, 440},
                       Case{96000, 1.5f, 660}}) {
    SCOPED_TRACE(testing::Message() << "clip at " << c.clipRate << " Hz, pitch " << c.pitch);
    AudioSource& source = Source(ToClip("a", Tone(Wave::Sine, 440, 1.0f, c.clipRate), c.clipRate));
    // At pitch 2 the half second below uses up the whole one-second clip; looping keeps the tone
    // going whatever the pitch.
    source.SetLoop(true);
    source.SetPitch(c.pitch);
    source.Play();
    Frames(25);  // half a second
    // Half a second has 2f * 0.5 = f sign changes, so the count can be compared with the frequency
    // itself.
    EXPECT_NEAR(ZeroCrossings(Heard()), c.heardHz, 2);
    rt.Destroy(source.sceneObject());
    // Lets the destruction finish without moving time on, so the next case starts with this source
    // gone.
    rt.Tick(0.0);
  }
}

TEST_F(AudioFixture, VolumeMasterVolumeAndMuteScaleTheAmplitude) {
  struct Case {
    float volume;
    float master;
    bool mute;
    float peak;
  };
  // The expected peak is volume * master, or 0 when muted: 0.5 * 0.5 = 0.25.
  for (const Case c : {Case{1.0f, 1.0f, false, 1.0f}, Case{0.5f, 1.0f, false, 0.5f}, Case{0.5f, 0.5f, false, 0.25f},
                       Case{1.0f, 1.0f, true, 0.0f}, Case{3.0f, 1.0f, false, 1.0f} /* clamped to 1 */}) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << ", master " << c.master << ", mute " << c.mute);
    AudioSource& source = Source(ToClip("a", Tone(Wave::Sine, 440, 1.0f)));
    source.SetVolume(c.volume);
    source.SetMute(c.mute);
    mixer.SetMasterVolume(c.master);
    source.Play();
    Frames(5);
    // The tolerance is for samples that miss the crest of the sine: at 440 Hz the nearest one is
    // at most half a sample away, which costs about 0.0004.
    EXPECT_NEAR(Peak(Heard()), c.peak, 2e-3f);
    EXPECT_FLOAT_EQ(source.time(), 0.1f);  // muted or not, time passes
    rt.Destroy(source.sceneObject());
    rt.Tick(0.0);
  }
}

TEST_F(AudioFixture, SetTimeSeeksAndPitchSpeedsThePositionUp) {
  AudioSource& source = Source(Ramp(1.0f));
  source.Play();
  Frames(10);
  EXPECT_FLOAT_EQ(source.time(), 0.2f);

  source.SetTime(0.5f);
  EXPECT_FLOAT_EQ(source.time(), 0.5f);
  Heard();
  rt.Tick(kFrame);
  EXPECT_FLOAT_EQ(Heard().front(), 0.5f);  // the sound continues from the new place
  EXPECT_FLOAT_EQ(source.time(), 0.52f);

  source.SetPitch(2.0f);
  Frames(5);
  // Pitch doubles the step: 0.52 + 5 * 0.02 * 2 = 0.72.
  EXPECT_NEAR(source.time(), 0.72f, 1e-5f);

  CaptureSink log;
  source.SetTime(7.0f);  // past the end
  EXPECT_EQ(log.Count(LogLevel::Warning, "outside clip 'ramp'"), 1);
  // A seek past the end is held to the clip's end, unlike one before the start, which
  // BadInputIsLoggedAndChangesNothing expects to leave the position alone.
  EXPECT_NEAR(source.time(), 1.0f, 1e-4f);
}

TEST_F(AudioFixture, OneShotsOverlapAtTheSourcesVolumeAndLeaveItsPositionAlone) {
  AudioSource& source = Source(Level(0.1f, 1.0f));
  source.SetLoop(true);
  source.Play();
  rt.Tick(kFrame);
  Heard();

  ClipPtr blip = Level(0.25f, 0.1f);
  source.PlayOneShot(blip);
  source.PlayOneShot(blip);
  source.PlayOneShot(blip, 0.4f);
  EXPECT_FLOAT_EQ(source.time(), 0.02f);
  EXPECT_EQ(source.oneShotCount(), 3);
  rt.Tick(kFrame);
  std::vector<float> heard = Heard();
  // The loop plus three one-shots, the last scaled by its own volume: 0.25 * 0.4 = 0.1, in all
  // 0.7.
  EXPECT_NEAR(heard.front(), 0.1f + 0.25f + 0.25f + 0.1f, 1e-6f);
  EXPECT_NEAR(heard.back(), 0.7f, 1e-6f);
  EXPECT_FLOAT_EQ(source.time(), 0.04f);

  source.SetVolume(0.5f);  // one-shots follow the source's volume too
  rt.Tick(kFrame);
  // Half of 0.7: the volume is applied while mixing, so it also reaches one-shots that were
  // started before the change.
  EXPECT_NEAR(Heard().front(), 0.35f, 1e-6f);

  // Two frames of the one-shots were heard above; three more make 5 * 0.02 = 0.1 s.
  Frames(3);  // the one-shots' 0.1 s are over
  EXPECT_EQ(source.oneShotCount(), 0);
  Heard();
  rt.Tick(kFrame);
  // What is left is the loop alone, 0.1 at volume 0.5.
  EXPECT_NEAR(Heard().front(), 0.05f, 1e-6f);
  EXPECT_TRUE(source.isPlaying());

  // On an idle source, a one-shot alone makes it play, until it ends.
  source.Stop();
  source.PlayOneShot(blip);
  EXPECT_TRUE(source.isPlaying());
  Frames(5);
  EXPECT_FALSE(source.isPlaying());
  // One-shots have their own positions, so the source's clip time stays where Stop put it.
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioFixture, AClipEndsAndRewindsUnlessItLoops) {
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "not looping");
    AudioSource& source = Source(Ramp(0.1f));
    source.SetLoop(loop);
    source.Play();
    // The clip lasts five frames, so after four it still has one to go.
    Frames(4);
    EXPECT_TRUE(source.isPlaying());
    rt.Tick(kFrame);  // reaches the end exactly
    EXPECT_EQ(source.isPlaying(), loop);
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    Heard();
    rt.Tick(kFrame);
    const std::vector<float> heard = Heard();
    if (loop) {
      EXPECT_FLOAT_EQ(source.time(), 0.02f);
      EXPECT_FLOAT_EQ(heard.front(), 0.0f);  // the ramp starts over
      // This ramp climbs to 1 within 0.1 s, so the last of 960 samples is near 959 / 4800, about
      // 0.2.
      EXPECT_GT(heard.back(), 0.1f);
    } else {
      // The rewind alone must not restart the clip: time() reads 0 in both cases, but here nothing
      // sounds.
      EXPECT_EQ(Peak(heard), 0.0f);
    }
    rt.Destroy(source.sceneObject());
    rt.Tick(0.0);
  }
}

TEST_F(AudioFixture, PauseHoldsTheClipAndItsOneShotsUntilResumed) {
  AudioSource& source = Source(Ramp(1.0f));
  source.Play();
  source.PlayOneShot(Level(0.25f, 0.1f));
  Frames(2);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  Heard();
  Frames(5);
  EXPECT_EQ(Peak(Heard()), 0.0f);
  EXPECT_FLOAT_EQ(source.time(), 0.04f);
  // After 0.04 s of sound the one-shot has 0.06 s left. Had it run on during the five paused
  // frames, it would be gone by now.
  EXPECT_EQ(source.oneShotCount(), 1);

  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  rt.Tick(kFrame);
  EXPECT_FLOAT_EQ(source.time(), 0.06f);
  // The ramp's value at 0.04 s plus the one-shot's level.
  EXPECT_NEAR(Heard().front(), 0.04f + 0.25f, 1e-6f);  // both carry on where they were
  rt.Tick(kFrame);
  EXPECT_EQ(source.oneShotCount(), 1);  // 0.08 s of its 0.1 s heard
  rt.Tick(kFrame);
  EXPECT_EQ(source.oneShotCount(), 0);
}

TEST_F(AudioFixture, StopRewindsAndCutsTheOneShots) {
  AudioSource& source = Source(Ramp(1.0f));
  source.Play();
  // One second long, so the silence checked below comes from Stop and not from the one-shot
  // running out.
  source.PlayOneShot(Level(0.25f, 1.0f));
  Frames(3);
  source.Pause();
  // Stopping a paused source also clears the paused state, which the next lines check.
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(source.isPaused());
  EXPECT_EQ(source.oneShotCount(), 0);
  EXPECT_EQ(mixer.oneShotsInUse(), 0u);
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
  Heard();
  Frames(2);
  EXPECT_EQ(Peak(Heard()), 0.0f);
}

TEST_F(AudioFixture, PlayStartsFromTheStartOrFromAPositionSetBeforeIt) {
  AudioSource& source = Source(Ramp(1.0f));
  // A seek on an idle source is kept for the next Play.
  source.SetTime(0.3f);
  source.Play();
  rt.Tick(kFrame);
  EXPECT_FLOAT_EQ(source.time(), 0.32f);

  source.Play();  // again while playing: over from the start
  rt.Tick(kFrame);
  EXPECT_FLOAT_EQ(source.time(), 0.02f);

  source.SetTime(0.5f);  // a seek while playing, then Play: from the seek
  // The seek serves this one Play: the Play after Pause below has no new seek and starts from 0,
  // not from 0.52.
  source.Play();
  rt.Tick(kFrame);
  EXPECT_FLOAT_EQ(source.time(), 0.52f);

  source.Pause();
  source.Play();  // Play, unlike UnPause, starts over
  rt.Tick(kFrame);
  EXPECT_FLOAT_EQ(source.time(), 0.02f);
}

// Turns its object's source's play-on-enable off when created, as a music
// player does.
class SilencesItsSource : public ScriptComponent {
 protected:
  // The source must already be on the object when this runs, as the pointer is used without a
  // check.
  void OnCreated() override { GetComponent<AudioSource>()->SetPlayOnEnable(false); }
};

TEST_F(AudioFixture, PlayOnEnableStartsWithTheMixSoABehaviourCanTurnItOff) {
  ClipPtr clip = Ramp(1.0f);
  SceneObject* quiet = nullptr;
  {
    ConstructionScope scope(rt);
    quiet = &rt.CreateObject("music");
    quiet->AddComponent<AudioSource>(clip);  // its enabling hook runs first
    quiet->AddComponent<SilencesItsSource>();
  }
  AudioSource& loud = rt.CreateObject("loud").AddComponent<AudioSource>(clip);
  rt.Tick(kFrame);
  EXPECT_FALSE(quiet->GetComponent<AudioSource>()->isPlaying());
  EXPECT_TRUE(loud.isPlaying());

  // Disabling stops and rewinds; enabling again plays again from the start.
  rt.Tick(kFrame);
  loud.sceneObject().SetActive(false);
  EXPECT_FALSE(loud.isPlaying());
  EXPECT_FLOAT_EQ(loud.time(), 0.0f);
  // A disabled source leaves the mixer's list; the one counted is the quiet one, which is enabled
  // but not playing.
  EXPECT_EQ(mixer.sourceCount(), 1u);
  loud.sceneObject().SetActive(true);
  rt.Tick(kFrame);
  EXPECT_TRUE(loud.isPlaying());
  // Without the rewind this would be 0.06, as two frames had played before the object was switched
  // off.
  EXPECT_FLOAT_EQ(loud.time(), 0.02f);
}

TEST_F(AudioFixture, MixerPauseAndApplicationPauseHoldEverySound) {
  // Both ways of holding go through the same body, as they must look the same to a source.
  const std::vector<std::pair<const char*, std::function<void(bool)>>> holds = {
      {"mixer pause", [&](bool on) { mixer.SetPaused(on); }},
      {"application pause", [&](bool on) { rt.SetAppPaused(on); }},
  };
  for (const auto& [name, hold] : holds) {
    SCOPED_TRACE(name);
    AudioSource& source = Source(Level(0.5f, 1.0f));
    source.Play();
    source.PlayOneShot(Level(0.25f, 1.0f));
    rt.Tick(kFrame);
    hold(true);
    Heard();
    Frames(3);
    const std::vector<float> held = Heard();
    EXPECT_EQ(held.size(), 3 * kFrameSamples);  // the device keeps getting frames: silent ones
    EXPECT_EQ(Peak(held), 0.0f);
    EXPECT_FLOAT_EQ(source.time(), 0.02f);
    EXPECT_TRUE(source.isPlaying());  // held, not paused: the source does not know

    hold(false);
    rt.Tick(kFrame);
    // 0.5 + 0.25: the clip and its one-shot come back together, from where they were held.
    EXPECT_NEAR(Heard().front(), 0.75f, 1e-6f);
    EXPECT_FLOAT_EQ(source.time(), 0.04f);
    rt.Destroy(source.sceneObject());
    rt.Tick(0.0);
  }
}

TEST_F(AudioFixture, OneShotVoicesAreAFixedPoolThatCutsTheOldest) {
  AudioSource& first = Source();
  AudioSource& second = Source();
  ClipPtr blip = Level(0.01f, 1.0f);
  first.PlayOneShot(blip);
  // With the one-shot of first this asks for one voice more than the pool has, so exactly one is
  // cut. The clips last a second and no tick runs in between, so none can end by itself.
  for (std::size_t i = 0; i < AudioMixer::kOneShotVoices; ++i) second.PlayOneShot(blip);
  EXPECT_EQ(mixer.oneShotsInUse(), AudioMixer::kOneShotVoices);
  EXPECT_EQ(first.oneShotCount(), 0);  // its voice was the oldest
  EXPECT_EQ(second.oneShotCount(), static_cast<int>(AudioMixer::kOneShotVoices));

  // A destroyed source takes its voices with it.
  rt.Destroy(second.sceneObject());
  rt.Tick(kFrame);
  EXPECT_EQ(mixer.oneShotsInUse(), 0u);
  EXPECT_EQ(mixer.sourceCount(), 1u);
}

// Headless runs mix into a device that keeps nothing; the mixer skips the sums
// for it but every sound must play, loop and end exactly as when heard.
TEST(AudioMixer, DeviceThatDoesNotListenKeepsEverySoundsTime) {
  // One of two equal worlds that differ in recordFrames alone; 0 gives the device that does not
  // listen. The source pointers belong to the runtime's objects.
  struct Run {
    Runtime rt;
    AudioSource* loop = nullptr;
    AudioSource* shots = nullptr;
    explicit Run(std::size_t recordFrames) {
      AudioMixer::Of(rt).SetDevice(std::make_unique<NullAudioDevice>(kRate, recordFrames));
      // Chosen so the loop's end falls inside a frame: at pitch 1.3 a pass takes 0.37 / 1.3, about
      // 0.285 s, or some 14.2 short frames.
      loop = &rt.CreateObject("music").AddComponent<AudioSource>(Ramp(0.37f));
      loop->SetLoop(true);
      loop->SetPitch(1.3f);
      shots = &rt.CreateObject("sfx").AddComponent<AudioSource>();
    }
  };
  Run heard(kRate), unheard(0);
  EXPECT_TRUE(AudioMixer::Of(heard.rt).device().listening());
  EXPECT_FALSE(AudioMixer::Of(unheard.rt).device().listening());
  std::vector<ClipPtr> unheardShots;
  for (int frame = 0; frame < 200; ++frame) {
    for (Run* run : {&heard, &unheard}) {
      // Clips made when first heard keep the same time as made ones.
      ClipPtr shot = LazyRamp(0.05f + 0.01f * static_cast<float>(frame % 5));
      if (run == &unheard) unheardShots.push_back(shot);
      // Starting on each seventh frame while lengths repeat every five uses all five lengths in
      // turn: frames 0, 7, 14, 21 and 28 give remainders 0, 2, 4, 1 and 3.
      if (frame % 7 == 0) run->shots->PlayOneShot(shot);
      // Mixes frames of 1600 and 960 samples, so sounds end at changing places within a frame.
      run->rt.Tick(frame % 3 == 0 ? 1.0 / 30.0 : kFrame);
    }
    // Asserts, so the report stops at the first frame where the two drift apart.
    ASSERT_NEAR(heard.loop->time(), unheard.loop->time(), 1e-6) << "frame " << frame;
    ASSERT_EQ(AudioMixer::Of(heard.rt).oneShotsInUse(), AudioMixer::Of(unheard.rt).oneShotsInUse())
        << "frame " << frame;
  }
  // Where nothing can be heard, nothing is made.
  for (const ClipPtr& shot : unheardShots) EXPECT_FALSE(shot->made());
}

TEST_F(AudioFixture, ALazyClipIsMadeOnceWhenFirstHeardAndFittedToItsLength) {
  int made = 0;
  const ClipPtr lazy = AudioClip::Lazy("ramp", kRate, kRate, [&made] {
    ++made;
    return RampSamples(1.0f);
  });
  EXPECT_FLOAT_EQ(lazy->length(), 1.0f);
  AudioSource& source = Source(lazy);
  source.Play();
  Frames(3);
  // Three mixes read the clip, yet the maker ran once: the samples are kept.
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(lazy->made());
  const std::vector<float> heard = Heard();
  const std::vector<float> ramp = RampSamples(1.0f);
  EXPECT_EQ(heard, Slice(ramp, 0, 3 * kFrameSamples));

  // A maker that gives another length than it announced is held to it.
  CaptureSink log;
  const ClipPtr shortOne = AudioClip::Lazy("short", 100, kRate, [] { return std::vector<float>(60, 0.5f); });
  // Asking for the samples is enough to make them, no source is needed. An assert, since the next
  // lines index up to 60.
  ASSERT_EQ(shortOne->samples().size(), 100u);
  EXPECT_EQ(shortOne->samples()[59], 0.5f);
  // The 40 missing samples are filled with silence.
  EXPECT_EQ(shortOne->samples()[60], 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Error, "fitted to 100"), 1);
}

TEST_F(AudioFixture, BadInputIsLoggedAndChangesNothing) {
  AudioSource& source = Source(Ramp(1.0f));
  AudioSource& empty = Source();
  AudioSource& off = Source(Ramp(1.0f));
  off.SetEnabled(false);
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"pitch 0", [&] { source.SetPitch(0.0f); }, "must be above 0"},
      {"pitch -1", [&] { source.SetPitch(-1.0f); }, "must be above 0"},
      {"pitch NaN", [&] { source.SetPitch(std::nanf("")); }, "must be above 0"},
      {"volume NaN", [&] { source.SetVolume(std::nanf("")); }, "volume NaN"},
      {"play without a clip", [&] { empty.Play(); }, "no clip is set"},
      {"seek without a clip", [&] { empty.SetTime(1.0f); }, "no clip is set"},
      {"seek before the start", [&] { source.SetTime(-1.0f); }, "outside clip"},
      {"play while disabled", [&] { off.Play(); }, "not active and enabled"},
      {"one-shot while disabled", [&] { off.PlayOneShot(Ramp(0.1f)); }, "not active and enabled"},
      {"one-shot without a clip", [&] { source.PlayOneShot(nullptr); }, "has no clip"},
      {"one-shot at volume -1", [&] { source.PlayOneShot(Ramp(0.1f), -1.0f); }, "is not a volume"},
      {"clip at 0 Hz", [] { AudioClip::Make("bad", {0.0f}, 0); }, "sample rate 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new sink for each case, in place before the call, so the count of 1 belongs to this case
    // alone.
    CaptureSink log;
    c.call();
    EXPECT_EQ(log.Count(LogLevel::Warning, c.logged), 1);
  }
  EXPECT_FLOAT_EQ(source.pitch(), 1.0f);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
  // Runs one mix to show that the refused Play calls left nothing waiting to start.
  rt.Tick(kFrame);
  EXPECT_FALSE(empty.isPlaying());
  EXPECT_FALSE(off.isPlaying());
  EXPECT_EQ(mixer.oneShotsInUse(), 0u);
}

// --- clip synthesis ------------------------------------------------------------

TEST(ClipSynth, WavesHaveTheirFrequencyLengthAndRange) {
  for (const Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
    SCOPED_TRACE(static_cast<int>(wave));
    const Samples tone = Tone(wave, 440, 0.5f);
    EXPECT_EQ(tone.size(), 24000u);
    EXPECT_NEAR(ZeroCrossings(tone), 440, 2);
    EXPECT_NEAR(Peak(tone), 1.0f, 0.02f);
    // The mean of the samples; a constant offset would show here though the peak and the sign
    // changes look right.
    EXPECT_NEAR(Sum(tone) / tone.size(), 0.0, 0.01);  // no offset
  }
  // The rate is given twice, for making the samples and for labelling the clip; if the two
  // differed, pitch and length would be off.
  const ClipPtr clip = ToClip("beep", Tone(Wave::Sine, 440, 0.25f, 22050), 22050);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->sampleRate(), 22050);
  // 0.25 s at 22050 Hz is 5512.5 samples, so the length cannot be exact.
  EXPECT_NEAR(clip->length(), 0.25f, 1e-4f);
}

TEST(ClipSynth, SweepRisesAndLowPassDarkensNoise) {
  const Samples cast = Sweep(Wave::Sine, 200, 800, 1.0f);
  const int low = ZeroCrossings(Slice(cast, 0, 12000));
  const int high = ZeroCrossings(Slice(cast, 36000, 12000));
  // The frequency follows 200 * 4^t. The middle of the first quarter is t = 1/8, about 238 Hz,
  // which gives some 119 sign changes in 0.25 s.
  EXPECT_NEAR(low, 2 * 0.25 * 200 * std::pow(4.0, 0.125), 6);  // even in pitch: a quarter of the way is 4^(1/8)
  // The last quarter is centred three quarters of the sweep later, so the ratio is about 4^0.75 =
  // 2.83.
  EXPECT_GT(high, 2.5 * low);

  const Samples hiss = Noise(0.5f, 7);
  // The second argument fixes the noise: 7 gives the same samples again, 8 gives others.
  EXPECT_EQ(hiss, Noise(0.5f, 7));
  EXPECT_NE(hiss, Noise(0.5f, 8));
  EXPECT_LE(Peak(hiss), 1.0f);
  EXPECT_NEAR(Sum(hiss) / hiss.size(), 0.0, 0.02);
  EXPECT_LT(ZeroCrossings(LowPass(hiss, 200)), ZeroCrossings(hiss) / 4);
}

TEST(ClipSynth, EnvelopesMelodiesAndMixesAreShapedAsAsked) {
  const Samples level(4800, 1.0f);  // 0.1 s
  // Attack 480 samples, decay 960, sustain at 0.5, release over the last 960. Sample 2400 lies on
  // the sustain, which runs from 1440 to 3840.
  const Samples shaped = Shape(level, {0.01f, 0.02f, 0.5f, 0.02f});
  EXPECT_FLOAT_EQ(shaped.front(), 0.0f);                   // attack starts silent
  EXPECT_NEAR(shaped[480], 1.0f, 1e-3f);                   // full at the end of the attack
  EXPECT_NEAR(shaped[2400], 0.5f, 1e-6f);                  // sustain
  EXPECT_LT(shaped.back(), 0.5f * 2.0f / 960.0f + 1e-6f);  // released to (almost) 0
  // Shorter than its envelope: still starts and ends near silence.
  const Samples tiny = Shape(Samples(96, 1.0f), {0.01f, 0.01f, 1.0f, 0.01f});
  // 96 samples against an attack of 480: the rise gets to about 0.2 at most.
  EXPECT_LT(Peak(tiny), 0.3f);

  const Samples jingle = Melody(Wave::Square, {{523, 0.1f}, {0, 0.05f}, {784, 0.2f}});
  // 4800 + 2400 + 9600 samples; a note of frequency 0 is a rest but still takes its time.
  EXPECT_EQ(jingle.size(), 16800u);
  EXPECT_EQ(Peak(Slice(jingle, 4800, 2400)), 0.0f);  // the rest
  EXPECT_NEAR(ZeroCrossings(Slice(jingle, 7200, 9600)), 2 * 0.2 * 784, 4);

  const Samples mixed = Mix(Samples(10, 0.25f), Gain(Samples(20, 1.0f), 0.5f));
  // The longer input sets the length. Sample 0 is 0.25 + 0.5, while sample 19 has the second input
  // alone.
  EXPECT_EQ(mixed.size(), 20u);
  EXPECT_FLOAT_EQ(mixed[0], 0.75f);
  EXPECT_FLOAT_EQ(mixed[19], 0.5f);
  EXPECT_EQ(Concat(Samples(3, 1.0f), Samples(2, 0.0f)), (Samples{1, 1, 1, 0, 0}));
  // Samples outside -1 to 1 are clamped when the clip is made.
  EXPECT_EQ(ToClip("loud", {2.0f, -3.0f, std::nanf("")})->samples()[1], -1.0f);

  CaptureSink log;
  EXPECT_TRUE(Tone(Wave::Sine, 440, -1.0f).empty());
  EXPECT_EQ(Peak(Tone(Wave::Sine, -5.0f, 0.1f)), 0.0f);
  // One warning for the negative length, which gives no samples, and one for the negative
  // frequency, which gives silence.
  EXPECT_EQ(log.Count(LogLevel::Warning, "audio:"), 2);
}

// --- the device ring -----------------------------------------------------------

TEST(AudioRingBuffer, WrapsAroundAndTakesOnlyWhatFits) {
  AudioRingBuffer ring(5);
  // The 5 asked for becomes 8, so the counts below follow the real capacity.
  ASSERT_EQ(ring.capacity(), 8u);
  const std::vector<float> in{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(ring.Write(in), 6u);
  std::vector<float> out(4);
  EXPECT_EQ(ring.Read(out), 4u);
  EXPECT_EQ(out, (std::vector<float>{1, 2, 3, 4}));
  // Two samples were left unread, so these six fill all eight places.
  EXPECT_EQ(ring.Write(in), 6u);  // wraps past the end of storage
  EXPECT_EQ(ring.Write(in), 0u);  // full
  EXPECT_EQ(ring.WriteSilence(3), 0u);
  // The -1 marks places that Read must leave untouched when it has fewer samples than asked for.
  out.assign(10, -1.0f);
  EXPECT_EQ(ring.Read(out), 8u);
  EXPECT_EQ(out, (std::vector<float>{5, 6, 1, 2, 3, 4, 5, 6, -1, -1}));
  EXPECT_EQ(ring.size(), 0u);
  EXPECT_EQ(ring.WriteSilence(3), 3u);
  EXPECT_EQ(ring.Read(out), 3u);
  EXPECT_EQ(out[2], 0.0f);
}

TEST(AudioRingBuffer, AProducerAndAConsumerThreadLoseNothingAndKeepOrder) {
  constexpr std::size_t kTotal = 1 << 20;  // counts stay exact as floats
  AudioRingBuffer ring(1024);
  // Shared so that either loop ends when an error is found; otherwise the producer would wait for
  // ever on a full ring nobody empties.
  std::atomic<bool> failed{false};
  std::thread consumer([&] {
    std::vector<float> chunk(300);
    std::size_t expected = 0;
    std::size_t sizeStep = 1;
    while (expected < kTotal && !failed) {
      // Sizes go 38, 75, 112 and so on, between 1 and 300, so reads meet the end of the storage at
      // changing places.
      const std::size_t n = ring.Read(std::span<float>(chunk.data(), 1 + (sizeStep++ * 37) % chunk.size()));
      for (std::size_t i = 0; i < n; ++i) {
        // Each sample holds its own index, so a lost, repeated or swapped one shows at once.
        if (chunk[i] != static_cast<float>(expected++)) failed = true;
      }
      if (n == 0) std::this_thread::yield();
    }
  });
  std::vector<float> chunk(257);
  std::size_t next = 0;
  std::size_t sizeStep = 1;
  while (next < kTotal && !failed) {
    // Capped by what is left, so exactly kTotal samples are written and the consumer's count can
    // end.
    const std::size_t want = std::min<std::size_t>(1 + (sizeStep++ * 53) % chunk.size(), kTotal - next);
    for (std::size_t i = 0; i < want; ++i) chunk[i] = static_cast<float>(next + i);
    const std::size_t n = ring.Write(std::span<const float>(chunk.data(), want));
    // Moves on by what was taken, not by what was offered; the rest is built again from next in
    // the following round.
    next += n;
    if (n == 0) std::this_thread::yield();
  }
  // Must come before the checks and the end of the test, as the thread uses the ring and the flag
  // by reference.
  consumer.join();
  EXPECT_FALSE(failed);
  EXPECT_EQ(ring.size(), 0u);
}

}  // namespace
}  // namespace engine
