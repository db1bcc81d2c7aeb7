/*
 * Plays effects as one-shots, taking four sources in turn, and lets callers stop, query or pause
 * those sources. A request first has to pass the sound setting; it then uses up the current slot,
 * even when the clip or source turns out to be missing.
 */
#include "game/services/sound_manager.h"

#include "game/data/data_manager.h"

void SoundManager::PlaySingleSound(const engine::ClipPtr& clip, float) {
  if (!DataManager::Global().IsSoundOn()) return;
  // The index runs over four sources whatever is assigned; an unset one is skipped.
  const int index = channel;
  channel = (channel + 1) % 4;
  if (engine::AudioSource* source = chanels[static_cast<std::size_t>(index)].get(); source && clip) {
    source->PlayOneShot(clip);
  }
}

void SoundManager::Stop(int channelIndex) {
  if (channelIndex < 0 || channelIndex >= 4) return;
  if (engine::AudioSource* source = chanels[static_cast<std::size_t>(channelIndex)].get()) source->Stop();
}

bool SoundManager::IsPlaying(int channelIndex) const {
  if (channelIndex < 0 || channelIndex >= 4) return false;
  const engine::AudioSource* source = chanels[static_cast<std::size_t>(channelIndex)].get();
  return source && source->isPlaying();
}

// Runs whatever the sound setting is, so effects started before sound was switched off are held
// and resumed too.
void SoundManager::OnAppPause(bool paused) {
  for (auto& ref : chanels) {
    if (engine::AudioSource* source = ref.get()) {
      if (paused) {
        source->Pause();
      } else {
        source->UnPause();
      }
    }
  }
}
