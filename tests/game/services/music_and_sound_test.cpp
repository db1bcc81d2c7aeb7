/*
 * Checks how music fades, pauses and rewinds, and how sound effects rotate over four audio
 * sources. The fixture wires a music player and a sound manager to generated clips; the tests call
 * them, tick the runtime by hand and read back volume, position and one-shot counts. One stored
 * sound setting silences both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_mixer.h"
#include "framework/audio/music_player.h"
#include "game/services/sound_manager.h"
#include "support/data_fixture.h"

namespace {

engine::ClipPtr Tone(float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 48000), 0.25f);
  return engine::AudioClip::Make("tone", std::move(samples));
}

struct AudioFixture : game_testing::DataFixture {
  MusicPlayer* music = nullptr;
  SoundManager* sound = nullptr;
  std::array<engine::AudioSource*, 4> channels{};

  AudioFixture() {
    engine::AudioMixer::Of(rt);
    engine::ConstructionScope scope(rt);
    engine::SceneObject& m = rt.CreateObject("MusicPlayer");
    music = &m.AddComponent<MusicPlayer>();
    music->audioSource = &m.AddComponent<engine::AudioSource>();
    music->musicHome = Tone(10);
    music->musicGame = Tone(20);
    music->musicGameBoss = Tone(30);
    engine::SceneObject& s = rt.CreateObject("SoundManager");
    sound = &s.AddComponent<SoundManager>();
    for (std::size_t i = 0; i < 4; ++i) {
      channels[i] = &rt.CreateObject("channel", &s).AddComponent<engine::AudioSource>();
      channels[i]->SetPlayOnEnable(false);
      sound->chanels[i] = channels[i];
    }
    sound->sfxBomb = Tone(1);
  }
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) rt.Tick(dt);
  }
};

TEST_F(AudioFixture, FadesReachTheirTargetsOnUnscaledTime) {
  // The fade takes its step from the frame it starts in, so a frame of 1/30 s has to run first.
  rt.Tick(1.0 / 30.0);
  music->SetupAudioMusic(MUSIC_TYPE::GAME);
  rt.clock().SetTimeScale(0.0f);  // the fades do not care
  music->SmoothPlay(0.5f);
  EXPECT_TRUE(music->IsPlaying());
  // The step is fixed by the frame the fade starts in: 15 steps of 1/30 s.
  Frames(12, 1.0 / 30.0);
  EXPECT_LT(music->GetVolume(), 0.5f);
  Frames(3, 1.0 / 30.0);
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.5f);  // no fade-out before: the default 0.5

  Frames(30, 1.0 / 30.0);
  const float playedTo = music->GetPosition();
  music->SmoothPause(0.2f, true);
  // The 0.2 s fade takes six frames of 1/30 s; the two spare ones leave the rewound music near its
  // start.
  Frames(8, 1.0 / 30.0);
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.0f);
  // Rewound, and playing on silently from the start.
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_LT(music->GetPosition(), 0.2f);
  EXPECT_GT(playedTo, 1.0f);
  music->SmoothPlay(0.5f);
  Frames(20, 1.0 / 30.0);
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.7f);  // after a completed fade-out
}

// A length of zero skips the fade, and false as the second argument of SmoothPause stops the music
// where it is instead of rewinding it.
TEST_F(AudioFixture, ImmediatePauseKeepsThePosition) {
  music->SetupAudioMusic(MUSIC_TYPE::HOME);
  music->SmoothPlay(0.0f);
  Frames(30, 1.0 / 30.0);
  const float position = music->GetPosition();
  EXPECT_GT(position, 0.5f);
  music->SmoothPause(0.0f, false);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->GetPosition(), position);
  music->SetSpeed(5.0f);
  EXPECT_FLOAT_EQ(music->audioSource->pitch(), 3.0f);
  music->SetupAudioMusic(static_cast<MUSIC_TYPE>(7));
  EXPECT_EQ(music->audioSource->clip(), music->musicHome);
}

TEST_F(AudioFixture, EffectsRotateOverFourSourcesWhileSoundIsOn) {
  // Plays one to four use sources 0 to 3 and the fifth wraps to source 0, so the next index is 1.
  for (int i = 0; i < 5; ++i) sound->PlaySoundBomb();
  EXPECT_EQ(channels[0]->oneShotCount(), 2);
  EXPECT_EQ(channels[1]->oneShotCount(), 1);
  EXPECT_EQ(channels[3]->oneShotCount(), 1);
  EXPECT_EQ(sound->channel, 1);

  // With sound off the effect is dropped before the index moves on, so source 1, next in turn,
  // keeps its count.
  global->SetIsSoundOn(false);
  sound->PlaySoundBomb();
  EXPECT_EQ(sound->channel, 1);
  EXPECT_EQ(channels[1]->oneShotCount(), 1);
  music->SetupAudioMusic(MUSIC_TYPE::HOME);
  music->SmoothPlay(0.5f);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->GetVolume(), 0.0f);
}

// No frame runs here, so the one-second effect cannot end by itself; index 7, beyond the four
// sources, reads as not playing.
TEST_F(AudioFixture, EffectsPauseWithTheApplication) {
  sound->PlaySoundBomb();
  rt.SetAppPaused(true);
  EXPECT_FALSE(sound->IsPlaying(0));
  rt.SetAppPaused(false);
  EXPECT_TRUE(sound->IsPlaying(0));
  EXPECT_FALSE(sound->IsPlaying(7));
}

}  // namespace
