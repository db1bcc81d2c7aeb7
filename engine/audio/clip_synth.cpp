#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/log.h"

namespace engine::clip_synth {

namespace {

// Sample count for a duration; bad durations are logged and give none.
std::size_t FrameCount(float seconds, int sampleRate, const char* what) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    log::Warning(Str("audio: ", what, " duration ", seconds, " s is not a length of time; it makes silence"));
    return 0;
  }
  // Rounds to the nearest sample, so the float error in 0.1 s at 48000 Hz still gives 4800. A
  // duration of 0 gives an empty buffer without a warning.
  return static_cast<std::size_t>(std::llround(static_cast<double>(seconds) * sampleRate));
}

// A usable frequency: finite and not negative (0 is silence, not a fault).
bool FrequencyOk(float hz, const char* what) {
  if (std::isfinite(hz) && hz >= 0.0f) return true;
  log::Warning(Str("audio: ", what, " frequency ", hz, " Hz is not playable; it makes silence"));
  return false;
}

// One period of each wave over phase [0, 1), all starting at 0 and rising.
float Oscillator(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Wave::Square: return phase < 0.5 ? 1.0f : -1.0f;
    case Wave::Triangle:
      if (phase < 0.25) return static_cast<float>(4.0 * phase);
      if (phase < 0.75) return static_cast<float>(2.0 - 4.0 * phase);
      return static_cast<float>(4.0 * phase - 4.0);
    case Wave::Saw: return static_cast<float>(phase < 0.5 ? 2.0 * phase : 2.0 * phase - 2.0);
  }
  return 0.0f;
}

// Fills `out` from a frequency given per sample; phase carries across samples,
// so a changing frequency never jumps.
template <class FrequencyAt>
Samples Oscillate(Wave wave, std::size_t count, int sampleRate, FrequencyAt frequencyAt) {
  Samples out(count);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = Oscillator(wave, phase);
    phase += frequencyAt(i) / sampleRate;
    if (phase >= 1.0) phase -= std::floor(phase);  // the same value floor gives below 1, for less
  }
  return out;
}

// A sine at a steady frequency turns a phasor by a fixed angle each sample
// instead of calling sin for every one: the music's long pad notes are most of
// what the game synthesises at start-up. In double precision the phasor drifts
// by well under a float sample's resolution over any clip's length.
Samples SteadySine(std::size_t count, double cyclesPerSample) {
  Samples out(count);
  const double angle = 2.0 * std::numbers::pi * (cyclesPerSample - std::floor(cyclesPerSample));
  const double cosStep = std::cos(angle);
  const double sinStep = std::sin(angle);
  double c = 1.0;
  double s = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = static_cast<float>(s);
    const double nextC = c * cosStep - s * sinStep;
    s = s * cosStep + c * sinStep;
    c = nextC;
  }
  return out;
}

float NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

Samples Silence(float seconds, int sampleRate) { return Samples(FrameCount(seconds, sampleRate, "silence")); }

Samples Tone(Wave wave, float frequency, float seconds, int sampleRate) {
  const std::size_t count = FrameCount(seconds, sampleRate, "tone");
  if (!FrequencyOk(frequency, "tone") || frequency == 0.0f) return Samples(count);
  if (wave == Wave::Sine) return SteadySine(count, static_cast<double>(frequency) / sampleRate);
  return Oscillate(wave, count, sampleRate, [frequency](std::size_t) { return static_cast<double>(frequency); });
}

Samples Sweep(Wave wave, float fromHz, float toHz, float seconds, int sampleRate) {
  const std::size_t count = FrameCount(seconds, sampleRate, "sweep");
  if (!FrequencyOk(fromHz, "sweep") || !FrequencyOk(toHz, "sweep")) return Samples(count);
  if (fromHz > 0.0f && toHz > 0.0f) {
    // Even in pitch: the frequency is multiplied by the same ratio every sample.
    const double ratio = count > 1 ? std::pow(static_cast<double>(toHz) / fromHz, 1.0 / (count - 1)) : 1.0;
    // The lambda advances this value itself, so it depends on Oscillate asking once per sample, in
    // order. Three samples from 220 to 880 Hz have a ratio of 2 and play at 220, 440 and 880.
    double hz = fromHz;
    return Oscillate(wave, count, sampleRate, [&hz, ratio](std::size_t) {
      const double now = hz;
      hz *= ratio;
      return now;
    });
  }
  // A glide to or from 0 Hz has no octaves to spread evenly: glide linearly.
  const double span = count > 1 ? static_cast<double>(count - 1) : 1.0;
  // Five samples from 0 to 400 Hz get 0, 100, 200, 300 and 400. The span is at least 1, so a
  // single sample does not divide by zero.
  return Oscillate(wave, count, sampleRate,
                   [&](std::size_t i) { return fromHz + (static_cast<double>(toHz) - fromHz) * (i / span); });
}

Samples Noise(float seconds, std::uint32_t seed, int sampleRate) {
  Samples out(FrameCount(seconds, sampleRate, "noise"));
  // xorshift32: tiny, and identical everywhere; a zero state would stay zero.
  std::uint32_t x = seed != 0 ? seed : 0x9E3779B9u;
  for (float& s : out) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // The top 24 bits run from 0 to 16777215, which this maps onto -1 to 1 with both ends
    // reachable.
    s = static_cast<float>((x >> 8) * (2.0 / 16777215.0) - 1.0);
  }
  return out;
}

Samples LowPass(Samples samples, float cutoffHz, int sampleRate) {
  if (!std::isfinite(cutoffHz) || cutoffHz <= 0.0f) {
    log::Warning(Str("audio: low-pass cutoff ", cutoffHz, " Hz is not a frequency; the sound is left as it is"));
    return samples;
  }
  // The share of the remaining distance the output covers per sample, nearer 1 for higher cutoffs:
  // 6000 Hz at 48000 Hz gives about 0.54. With a share of 0.5, a steady input of 1 comes out as
  // 0.5, 0.75, 0.875.
  const float a = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate));
  float y = 0.0f;
  for (float& s : samples) {
    y += a * (s - y);
    s = y;
  }
  return samples;
}

Samples Shape(Samples samples, const Envelope& envelope, int sampleRate) {
  const bool valid = std::isfinite(envelope.attack) && std::isfinite(envelope.decay) &&
                     std::isfinite(envelope.release) && std::isfinite(envelope.sustain) && envelope.attack >= 0.0f &&
                     envelope.decay >= 0.0f && envelope.release >= 0.0f;
  if (!valid) log::Warning("audio: envelope times must be 0 or more seconds; bad ones are taken as 0");
  const double attack = NonNegative(envelope.attack);
  const double decay = NonNegative(envelope.decay);
  const double release = NonNegative(envelope.release);
  const double sustain = std::clamp(std::isfinite(envelope.sustain) ? envelope.sustain : 1.0f, 0.0f, 1.0f);
  const std::size_t n = samples.size();
  const double rate = sampleRate;
  // Every sample gets the level the envelope's formula gives at its time; the
  // stretch between the decay and the release only needs the sustain level,
  // so its bounds are found once rather than tested per sample.
  const auto firstWhere = [n](std::size_t guess, auto&& holds) {
    std::size_t k = std::min(guess, n);
    while (k > 0 && holds(k - 1)) --k;
    while (k < n && !holds(k)) ++k;
    return k;
  };
  const auto inRelease = [&](std::size_t i) { return static_cast<double>(n - i) / rate < release; };
  const auto pastDecay = [&](std::size_t i) { return static_cast<double>(i) / rate >= attack + decay; };
  const double releaseFrames = release * rate;
  const std::size_t releaseStart =
      firstWhere(releaseFrames < static_cast<double>(n) ? n - static_cast<std::size_t>(releaseFrames) : 0, inRelease);
  const double decayFrames = (attack + decay) * rate;
  const std::size_t sustainStart =
      std::min(releaseStart,
               firstWhere(decayFrames < static_cast<double>(n) ? static_cast<std::size_t>(decayFrames) : n, pastDecay));
  const auto levelAt = [&](std::size_t i) {
    const double t = static_cast<double>(i) / rate;
    const double untilEnd = static_cast<double>(n - i) / rate;
    double level;
    if (t < attack) {
      level = t / attack;
    } else if (t < attack + decay) {
      level = 1.0 + (sustain - 1.0) * ((t - attack) / decay);
    } else {
      level = sustain;
    }
    if (untilEnd < release) level *= untilEnd / release;
    return level;
  };
  for (std::size_t i = 0; i < sustainStart; ++i) samples[i] = static_cast<float>(samples[i] * levelAt(i));
  for (std::size_t i = sustainStart; i < releaseStart; ++i) samples[i] = static_cast<float>(samples[i] * sustain);
  for (std::size_t i = releaseStart; i < n; ++i) samples[i] = static_cast<float>(samples[i] * levelAt(i));
  return samples;
}

Samples Gain(Samples samples, float gain) {
  for (float& s : samples) s *= gain;
  return samples;
}

Samples Mix(Samples a, const Samples& b) {
  // Growing first makes every index of b valid in a; if b is the shorter one, the rest of a stays
  // as it was.
  if (b.size() > a.size()) a.resize(b.size(), 0.0f);
  for (std::size_t i = 0; i < b.size(); ++i) a[i] += b[i];
  return a;
}

Samples Concat(Samples a, const Samples& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Samples Melody(Wave wave, std::span<const Note> notes, const Envelope& envelope, int sampleRate) {
  Samples out;
  for (const Note& note : notes) {
    Samples part = note.frequency == 0.0f
                       ? Silence(note.seconds, sampleRate)
                       : Shape(Tone(wave, note.frequency, note.seconds, sampleRate), envelope, sampleRate);
    out = Concat(std::move(out), part);
  }
  return out;
}

Samples Melody(Wave wave, std::initializer_list<Note> notes, const Envelope& envelope, int sampleRate) {
  return Melody(wave, std::span<const Note>(notes.begin(), notes.size()), envelope, sampleRate);
}

std::size_t Frames(float seconds, int sampleRate) { return FrameCount(seconds, sampleRate, "clip"); }

std::size_t Frames(std::span<const Note> notes, int sampleRate) {
  std::size_t frames = 0;
  for (const Note& note : notes) frames += Frames(note.seconds, sampleRate);
  return frames;
}

std::size_t Frames(std::initializer_list<Note> notes, int sampleRate) {
  return Frames(std::span<const Note>(notes.begin(), notes.size()), sampleRate);
}

namespace {

Samples Clamped(Samples samples) {
  for (float& s : samples) s = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
  return samples;
}

}  // namespace

ClipPtr ToClip(std::string name, Samples samples, int sampleRate) {
  return AudioClip::Make(std::move(name), Clamped(std::move(samples)), sampleRate);
}

ClipPtr ToLazyClip(std::string name, std::size_t frames, std::function<Samples()> make, int sampleRate) {
  return AudioClip::Lazy(std::move(name), frames, sampleRate, [make = std::move(make)] { return Clamped(make()); });
}

}  // namespace engine::clip_synth
