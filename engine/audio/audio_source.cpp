/*
 * Keeps the playback state of one source: flags and a position in frames, which the mixer can read
 * and change as a friend. Play, Pause, Stop and SetTime mostly just update that state, while
 * one-shots are handed straight to the mixer. OnEnabled supplies the mixer pointer that Play and
 * PlayOneShot require, and OnDisabled takes it away.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

void AudioSource::SetClip(ClipPtr clip) {
  clip_ = std::move(clip);
  playing_ = false;
  position_ = 0.0;
  seekPending_ = false;
  // The pause flag also holds the one-shots, so clearing it while some remain would resume them.
  if (oneShots_ == 0) paused_ = false;
}

void AudioSource::SetVolume(float volume) {
  // NaN would pass through std::clamp, as its comparisons are all false; infinities clamp
  // normally.
  if (std::isnan(volume)) {
    log::Warning(Str("audio: volume NaN on '", sceneObject().name(), "' ignored"));
    return;
  }
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch) || pitch <= 0.0f) {
    log::Warning(Str("audio: pitch ", pitch, " on '", sceneObject().name(), "' must be above 0; kept ", pitch_));
    return;
  }
  pitch_ = pitch;
}

void AudioSource::Play() {
  startPending_ = false;
  if (!mixer_) {
    log::Warning(Str("audio: cannot play on '", sceneObject().name(), "': the source is not active and enabled"));
    return;
  }
  if (!clip_) {
    log::Warning(Str("audio: cannot play on '", sceneObject().name(), "': no clip is set"));
    return;
  }
  // Without a pending seek, Play() restarts from 0, even on a paused or running clip.
  if (!seekPending_) position_ = 0.0;
  seekPending_ = false;
  playing_ = true;
  paused_ = false;
}

void AudioSource::Pause() {
  // Ignored when nothing runs, so a later one-shot does not begin held.
  if (playing_ || oneShots_ > 0) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0.0;
  seekPending_ = false;
  startPending_ = false;
  if (mixer_) mixer_->StopOneShots(*this);
}

float AudioSource::time() const { return clip_ ? static_cast<float>(position_ / clip_->sampleRate()) : 0.0f; }

void AudioSource::SetTime(float seconds) {
  if (!clip_) {
    log::Warning(Str("audio: cannot seek on '", sceneObject().name(), "': no clip is set"));
    return;
  }
  const double frames = static_cast<double>(clip_->frameCount());
  double position = std::isfinite(seconds) ? static_cast<double>(seconds) * clip_->sampleRate() : 0.0;
  if (!(position >= 0.0 && position < frames)) {
    log::Warning(Str("audio: position ", seconds, " s is outside clip '", clip_->name(), "' (", clip_->length(),
                     " s) on '", sceneObject().name(), "'; clamped"));
    // Frames count from 0, so seeking past a 100-frame clip lands on 99. The inner max keeps the
    // bounds ordered for an empty clip.
    position = std::clamp(position, 0.0, std::max(0.0, frames - 1.0));
  }
  position_ = position;
  seekPending_ = true;
}

void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
  if (!mixer_) {
    log::Warning(
        Str("audio: cannot play a one-shot on '", sceneObject().name(), "': the source is not active and enabled"));
    return;
  }
  if (!clip) {
    log::Warning(Str("audio: one-shot on '", sceneObject().name(), "' has no clip"));
    return;
  }
  if (!std::isfinite(volumeScale) || volumeScale < 0.0f) {
    log::Warning(Str("audio: one-shot volume scale ", volumeScale, " on '", sceneObject().name(),
                     "' is not a volume; not played"));
    return;
  }
  mixer_->StartOneShot(*this, clip, volumeScale);
}

void AudioSource::OnEnabled() {
  mixer_ = &AudioMixer::Of(runtime());
  mixer_->Register(*this);
  startPending_ = playOnEnable_;
}

void AudioSource::OnDisabled() {
  // Must come before mixer_ is cleared, because Stop() needs it to end the one-shots.
  Stop();
  mixer_->Unregister(*this);
  mixer_ = nullptr;
}

}  // namespace engine
