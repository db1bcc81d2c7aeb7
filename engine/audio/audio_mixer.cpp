#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {

namespace {

// Moves `position` on by `count` steps of `step` with nothing heard. Returns
// false once a non-looping clip has run out; a looping one wraps.
bool Advance(const AudioClip& clip, double& position, double step, bool loop, std::size_t count) {
  const std::size_t size = clip.frameCount();
  if (size == 0) return false;
  const double end = static_cast<double>(size);
  position += step * static_cast<double>(count);
  if (position >= end) {
    if (!loop) return false;
    position = std::fmod(position, end);
  }
  return true;
}

// Adds `count` samples of `clip` into `out`, reading from `position` (in clip
// frames) and stepping by `step` per sample, with linear interpolation. Returns
// false once a non-looping clip has run out; a looping one wraps.
bool RenderStream(const AudioClip& clip, double& position, double step, bool loop, float gain, float* out,
                  std::size_t count) {
  const std::size_t size = clip.frameCount();
  const double end = static_cast<double>(size);
  if (size == 0) return false;
  if (gain == 0.0f) {
    // Silent (muted or at volume 0): only time passes, and a lazy clip's
    // samples are not made for it.
    return Advance(clip, position, step, loop, count);
  } else {
    const std::span<const float> s = clip.samples();
    // Runs of samples that interpolate between two samples inside the clip go
    // through a loop with no checks; the run stops a whole step short of the
    // last sample, so rounding in `position` cannot push an index past it.
    const double lastPair = end - 1.0;
    std::size_t k = 0;
    while (k < count) {
      if (position >= end) {
        if (!loop) return false;
        position = std::fmod(position, end);
      }
      const std::size_t run =
          position < lastPair ? std::min(count - k, static_cast<std::size_t>((lastPair - position) / step)) : 0;
      if (run > 0) {
        const float* data = s.data();
        float* o = out + k;
        double p = position;
        for (std::size_t j = 0; j < run; ++j) {
          const std::size_t i = static_cast<std::size_t>(p);
          const float frac = static_cast<float>(p - static_cast<double>(i));
          o[j] += gain * (data[i] + frac * (data[i + 1] - data[i]));
          p += step;
        }
        position = p;
        k += run;
        continue;
      }
      // Near the end: the sample after the last is silence, or the first
      // sample again when looping.
      const std::size_t i = static_cast<std::size_t>(position);
      const float frac = static_cast<float>(position - static_cast<double>(i));
      const float s0 = s[i];
      const float s1 = i + 1 < size ? s[i + 1] : (loop ? s[0] : 0.0f);
      out[k++] += gain * (s0 + frac * (s1 - s0));
      position += step;
    }
  }
  if (position >= end) {
    if (!loop) return false;
    position = std::fmod(position, end);
  }
  return true;
}

}  // namespace

AudioMixer& AudioMixer::Of(Runtime& runtime) {
  if (AudioMixer* mixer = runtime.FindSystem<AudioMixer>()) return *mixer;
  return runtime.AddSystem<AudioMixer>(runtime);
}

AudioMixer::AudioMixer(Runtime& runtime, std::unique_ptr<AudioDevice> device) : runtime_(runtime) {
  SetDevice(std::move(device));
}

AudioMixer::~AudioMixer() {
  // The runtime tears the scene down before its systems, so normally no source
  // is left; any that is must not keep a pointer to a dead mixer.
  for (AudioSource* s : sources_) s->mixer_ = nullptr;
}

void AudioMixer::SetDevice(std::unique_ptr<AudioDevice> device) {
  device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
  owedFrames_ = 0.0;
}

void AudioMixer::SetMasterVolume(float volume) {
  if (std::isnan(volume)) {
    log::Warning("audio: master volume NaN ignored");
    return;
  }
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

// --- sources -------------------------------------------------------------------

void AudioMixer::Register(AudioSource& source) { sources_.push_back(&source); }

void AudioMixer::Unregister(AudioSource& source) {
  StopOneShots(source);
  std::erase(sources_, &source);
}

void AudioMixer::StartOneShot(AudioSource& source, const ClipPtr& clip, float volumeScale) {
  Voice* voice = nullptr;
  for (Voice& v : voices_) {
    if (!v.clip) {
      voice = &v;
      break;
    }
  }
  if (!voice) {
    voice = &*std::min_element(voices_.begin(), voices_.end(),
                               [](const Voice& a, const Voice& b) { return a.serial < b.serial; });
    FreeVoice(*voice);
  }
  voice->source = &source;
  voice->clip = clip;
  if (voice->clip) ++voicesInUse_;
  voice->position = 0.0;
  voice->volumeScale = volumeScale;
  voice->serial = nextSerial_++;
  ++source.oneShots_;
}

void AudioMixer::StopOneShots(AudioSource& source) {
  for (Voice& v : voices_) {
    if (v.clip && v.source == &source) FreeVoice(v);
  }
}

void AudioMixer::FreeVoice(Voice& voice) {
  if (voice.clip) --voicesInUse_;
  if (AudioSource* s = voice.source.get()) --s->oneShots_;
  voice.source.reset();
  voice.clip.reset();
}

// --- the frame -----------------------------------------------------------------

void AudioMixer::LateFrame(float /*deltaTime*/, float unscaledDeltaTime) {
  StartPendingSources();
  if (!std::isfinite(unscaledDeltaTime) || unscaledDeltaTime <= 0.0f) return;

  // Rounding (not truncating) the owed frames keeps a frame of 0.02 s, which
  // is a hair under 0.02 as a float, at exactly 960 frames at 48 kHz.
  owedFrames_ += static_cast<double>(unscaledDeltaTime) * device_->sampleRate();
  const double whole = std::round(owedFrames_);
  owedFrames_ -= whole;
  if (whole <= 0.0) return;
  std::size_t frames = static_cast<std::size_t>(whole);

  const bool held = paused_ || runtime_.appPaused();
  const bool audible = device_->listening();
  if (!audible) {
    if (!held) AdvanceUnheard(frames);
    block_.fill(0.0f);
  }
  while (frames > 0) {
    const std::size_t n = std::min(frames, kBlockFrames);
    if (audible) {
      std::fill_n(block_.begin(), n, 0.0f);
      if (!held) RenderBlock(n);
    }
    device_->Submit(std::span<const float>(block_.data(), n));
    frames -= n;
  }
}

void AudioMixer::AdvanceUnheard(std::size_t frames) {
  // Block by block, as mixing would step them, so a sound ends on the same
  // sample whether anyone listens or not; each sound on its own, since with
  // nothing summed they do not meet.
  const double deviceRate = device_->sampleRate();
  for (AudioSource* s : sources_) {
    for (std::size_t left = frames; left > 0 && s->playing_ && !s->paused_ && s->clip_;) {
      const std::size_t n = std::min(left, kBlockFrames);
      const double step = static_cast<double>(s->pitch_) * s->clip_->sampleRate() / deviceRate;
      s->seekPending_ = false;
      if (!Advance(*s->clip_, s->position_, step, s->loop_, n)) {
        s->playing_ = false;
        s->position_ = 0.0;
      }
      left -= n;
    }
  }
  for (std::size_t i = 0; i < voices_.size() && voicesInUse_ > 0; ++i) {
    Voice& v = voices_[i];
    for (std::size_t left = frames; left > 0 && v.clip;) {
      AudioSource* s = v.source.get();
      if (!s) {
        FreeVoice(v);
        break;
      }
      if (s->paused_) break;
      const std::size_t n = std::min(left, kBlockFrames);
      const double step = static_cast<double>(s->pitch_) * v.clip->sampleRate() / deviceRate;
      if (!Advance(*v.clip, v.position, step, false, n)) FreeVoice(v);
      left -= n;
    }
  }
}

void AudioMixer::StartPendingSources() {
  for (AudioSource* s : sources_) {
    if (!s->startPending_) continue;
    s->startPending_ = false;
    if (s->playOnEnable_ && s->clip_) s->Play();
  }
}

void AudioMixer::RenderBlock(std::size_t frames) {
  const double deviceRate = device_->sampleRate();
  float* out = block_.data();

  for (AudioSource* s : sources_) {
    if (!s->playing_ || s->paused_ || !s->clip_) continue;
    const AudioClip& clip = *s->clip_;
    const double step = static_cast<double>(s->pitch_) * clip.sampleRate() / deviceRate;
    const float gain = s->mute_ ? 0.0f : s->volume_;
    s->seekPending_ = false;
    if (!RenderStream(clip, s->position_, step, s->loop_, gain, out, frames)) {
      s->playing_ = false;
      s->position_ = 0.0;
    }
  }

  for (std::size_t i = 0; i < voices_.size() && voicesInUse_ > 0; ++i) {
    Voice& v = voices_[i];
    if (!v.clip) continue;
    AudioSource* s = v.source.get();
    if (!s) {
      FreeVoice(v);
      continue;
    }
    if (s->paused_) continue;
    const double step = static_cast<double>(s->pitch_) * v.clip->sampleRate() / deviceRate;
    const float gain = s->mute_ ? 0.0f : s->volume_ * v.volumeScale;
    if (!RenderStream(*v.clip, v.position, step, false, gain, out, frames)) FreeVoice(v);
  }

  for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * masterVolume_, -1.0f, 1.0f);
}

}  // namespace engine
