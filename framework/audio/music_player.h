#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "framework/singleton/zk_singletons.h"

enum class MUSIC_TYPE : std::int32_t { HOME = 0, GAME = 1, GAME_BOSS = 2 };

// The single background-music source: picks one of three tracks and starts and
// stops it with volume fades on unscaled time, so music fades while the game
// is paused. Obeys the sound setting. Every volume change is remembered in
// currVolume, so a fade-in after a completed fade-out goes to 0.7.
class MusicPlayer : public ZKSDK::Singleton::ZK_PersistentSingleton<MusicPlayer> {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  engine::ClipPtr musicHome;
  engine::ClipPtr musicGame;
  engine::ClipPtr musicGameBoss;
  float musicLength = 0.0f;
  bool isPlayingWhenPause = false;

  // GAME and GAME_BOSS pick their tracks, anything else the home track; does
  // not start playback.
  void SetupAudioMusic(MUSIC_TYPE tYPE);
  // Starts playback (resuming a paused track), only when sound is on.
  void PlayMusic();
  void PauseMusic();
  // The pitch, at most 3.
  void SetSpeed(float speed);
  void UpdateMusicLength();
  // Seeks to `position` seconds, then pauses (andStop) or plays.
  void SetPosition(float position, bool andStop);
  float GetPosition() const;
  float GetVolume() const { return currVolume; }
  void SetVolume(float volume);
  bool IsPlaying() const;
  // Fades out over about `sec` seconds, then pauses (and rewinds, playing on
  // at volume 0, with resetPosition).
  void SmoothPause(float sec, bool resetPosition);
  // Starts playback and fades in over about `sec` seconds.
  void SmoothPlay(float sec);

  engine::Sequence IESmoothPause(float timer, bool resetPosition);
  engine::Sequence IESmoothPlay(float timer);

 protected:
  void OnCreated() override;

 private:
  // The fade's per-frame step: this frame's unscaled duration over the fade
  // time, taken once when the fade starts.
  float FadeStep(float timer) const;
  // The player's sound setting, kept by the game.
  bool SoundOn() const;
  bool HasTrack() const;

  float currVolume = 0.5f;
  // Kept with the player's state, though nothing sets or reads it yet.
  [[maybe_unused]] bool isReady = false;
  engine::SequenceHandle _fade;
};
