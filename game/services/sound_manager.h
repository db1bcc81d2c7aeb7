#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "framework/singleton/zk_singletons.h"

// Short sound effects, played as one-shots on four pre-made sources in turn
// (0, 1, 2, 3, 0, ...) so overlapping effects do not cut each other off.
// Obeys the sound setting; effects pause while the app is in the background.
class SoundManager : public ZKSDK::Singleton::ZK_PersistentSingleton<SoundManager> {
 public:
  // Index of the source that plays the next effect; advances only while sound is on.
  int channel = 0;
  engine::ClipPtr buttonClick;
  engine::ClipPtr sfxBomb;
  engine::ClipPtr sfxGameWin;
  engine::ClipPtr sfxGameLose;
  engine::ClipPtr sfxCastSkillBoss;
  engine::ClipPtr sfxSkillBoss;
  engine::ClipPtr sfxWave;
  // A prize won (the lucky wheel's).
  engine::ClipPtr sfxPrize;
  std::array<engine::Ref<engine::AudioSource>, 4> chanels;

  void PlayGameButton() { PlaySingleSound(buttonClick, 1.0f); }
  void PlaySoundBomb() { PlaySingleSound(sfxBomb, 1.0f); }
  void PlayGameWin() { PlaySingleSound(sfxGameWin, 1.0f); }
  void PlayGameLose() { PlaySingleSound(sfxGameLose, 1.0f); }
  void PlaySoundCastSkillBoss() { PlaySingleSound(sfxCastSkillBoss, 1.0f); }
  void PlaySoundSkillBoss() { PlaySingleSound(sfxSkillBoss, 1.0f); }
  void PlayWave() { PlaySingleSound(sfxWave, 1.0f); }
  void PlayPrize() { PlaySingleSound(sfxPrize, 1.0f); }
  // `soundVolume` is accepted and not applied: effects play at their source's volume.
  void PlaySingleSound(const engine::ClipPtr& clip, float soundVolume);

  // Kept for callers that name other effects; they play nothing.
  void PlaySelect() {}
  void PlayStar() {}
  void PlayCheckPoint(float) {}
  void PlayCollect() {}
  void PlayCoins(float) {}
  void PlayImpactExtend() {}
  void PlayBuy() {}
  void PlayDiamond() {}

  void Stop(int channelIndex);
  // False for an unset source.
  bool IsPlaying(int channelIndex) const;

 protected:
  void OnAppPause(bool paused) override;
};
