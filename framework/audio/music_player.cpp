/*
 * Plays one background track at a time through a single audio source, with fades run as per-frame
 * sequences. SetupAudioMusic has to choose a clip before playback or seeking has any effect. Both
 * fades go through SetVolume, and the currVolume it records is where a fade-out starts and what a
 * fade-in aims for.
 */
#include "framework/audio/music_player.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/runtime/runtime.h"
#include "framework/game_hooks.h"

namespace {
// A fade started before any frame has a duration would never advance: such a
// fade steps as if the frame were one 60th of a second.
constexpr float kNominalFrameSeconds = 1.0f / 60.0f;
}  // namespace

void MusicPlayer::OnCreated() {
  ZK_PersistentSingleton::OnCreated();
  // Keeps the source from starting by itself, which would bypass the sound setting that PlayMusic
  // checks.
  if (audioSource) audioSource->SetPlayOnEnable(false);
}

void MusicPlayer::SetupAudioMusic(MUSIC_TYPE tYPE) {
  if (!audioSource) return;
  switch (tYPE) {
    case MUSIC_TYPE::GAME: audioSource->SetClip(musicGame); break;
    case MUSIC_TYPE::GAME_BOSS: audioSource->SetClip(musicGameBoss); break;
    default: audioSource->SetClip(musicHome); break;
  }
}

void MusicPlayer::PlayMusic() {
  if (!HasTrack() || !SoundOn()) return;
  if (audioSource->isPaused()) {
    audioSource->UnPause();
  } else {
    audioSource->Play();
  }
}

void MusicPlayer::PauseMusic() {
  if (audioSource) audioSource->Pause();
}

void MusicPlayer::SetSpeed(float speed) {
  // Only the top is capped: 4 becomes 3, while a value below 3 passes unchanged.
  if (audioSource) audioSource->SetPitch(std::min(speed, 3.0f));
}

void MusicPlayer::UpdateMusicLength() {
  musicLength = audioSource && audioSource->clip() ? audioSource->clip()->length() : 0.0f;
}

void MusicPlayer::SetPosition(float position, bool andStop) {
  if (!HasTrack()) return;
  audioSource->SetTime(position);
  if (andStop) {
    audioSource->Pause();
  } else {
    audioSource->Play();
  }
}

float MusicPlayer::GetPosition() const { return audioSource ? audioSource->time() : 0.0f; }

void MusicPlayer::SetVolume(float volume) {
  if (audioSource) audioSource->SetVolume(volume);
  currVolume = volume;
}

// Until the first scene picks its track (the change out of the start scene
// fades out before any track was chosen) there is nothing to play or seek.
bool MusicPlayer::HasTrack() const { return audioSource && audioSource->clip(); }

bool MusicPlayer::IsPlaying() const { return audioSource && audioSource->isPlaying(); }

bool MusicPlayer::SoundOn() const { return ZKSDK::GameHooks::Of(runtime()).isSoundOn(); }

// With 1/60 s frames and a 0.5 s timer the step is about 0.033, or some 30 frames. The timer must
// be above zero; both fades check that first.
float MusicPlayer::FadeStep(float timer) const {
  const float frame = runtime().clock().unscaledDeltaTime();
  return (frame > 0.0f ? frame : kNominalFrameSeconds) / timer;
}

void MusicPlayer::SmoothPause(float sec, bool resetPosition) {
  // Stops the running fade first, or two sequences would write the volume in the same frames.
  _fade.Stop();
  _fade = StartSequence(IESmoothPause(sec, resetPosition));
}

void MusicPlayer::SmoothPlay(float sec) {
  _fade.Stop();
  _fade = StartSequence(IESmoothPlay(sec));
}

engine::Sequence MusicPlayer::IESmoothPause(float timer, bool resetPosition) {
  const float from = currVolume;
  if (timer > 0.0f) {
    const float step = FadeStep(timer);
    for (float t = 0.0f; t < 1.0f;) {
      t += step;
      SetVolume(engine::mathf::Lerp(from, 0.0f, std::min(t, 1.0f)));
      co_await engine::NextFrame{};
    }
  }
  PauseMusic();
  // Silenced before the rewind, because SetPosition with andStop false starts the track playing
  // again.
  SetVolume(0.0f);
  if (resetPosition) SetPosition(0.0f, false);
}

engine::Sequence MusicPlayer::IESmoothPlay(float timer) {
  PlayMusic();
  if (!SoundOn()) {
    // A remembered volume of 0 makes the next fade-in, once sound is on, aim for 0.7.
    SetVolume(0.0f);
    co_return;
  }
  const float from = 0.0f;
  // Taken before the loop, since SetVolume overwrites currVolume on every step. After a fade-out
  // stopped at 0.3 the target is 0.3.
  const float to = engine::mathf::Approximately(currVolume, 0.0f) ? 0.7f : currVolume;
  if (timer <= 0.0f || to <= 0.0f) {
    SetVolume(to);
    co_return;
  }
  const float step = FadeStep(timer);
  for (float t = 0.0f; t < 1.0f;) {
    t += step;
    SetVolume(engine::mathf::Lerp(from, to, std::min(t, 1.0f)));
    co_await engine::NextFrame{};
  }
  SetVolume(to);
}
