#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

// Builds the game's sounds in code: raw sample buffers from oscillators and
// noise, shaped and combined by value, then frozen into a clip.
//
//   using namespace engine::clip_synth;
//   auto cast = ToClip("cast", Shape(Sweep(Wave::Saw, 220, 880, 0.4f), {0.01f, 0.1f, 0.6f, 0.15f}));
//   auto jingle = ToClip("win", Melody(Wave::Square, {{523, 0.1f}, {659, 0.1f}, {784, 0.2f}}));
//
// Every function works at `sampleRate` (the clip default unless given); mixing
// buffers made at different rates mixes samples, not seconds. A negative or
// non-finite duration or frequency is logged and gives silence.
namespace engine::clip_synth {

using Samples = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw };

// An attack-decay-sustain-release shape: times in seconds, sustain a level in
// [0, 1]. The attack rises from 0 to full, the decay falls to the sustain
// level, which holds; the release fades the last `release` seconds to 0 from
// whatever level was reached, so even a sound shorter than its envelope starts
// and ends at 0 and never clicks.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

// One note of a melody; a frequency of 0 is a rest.
struct Note {
  float frequency = 0.0f;
  float seconds = 0.0f;
};

Samples Silence(float seconds, int sampleRate = AudioClip::kDefaultSampleRate);
// A full-scale periodic tone that starts at phase 0.
Samples Tone(Wave wave, float frequency, float seconds, int sampleRate = AudioClip::kDefaultSampleRate);
// A tone whose frequency glides from `fromHz` to `toHz`, evenly in pitch (each
// octave takes the same time), with no phase jumps.
Samples Sweep(Wave wave, float fromHz, float toHz, float seconds, int sampleRate = AudioClip::kDefaultSampleRate);
// Uniform white noise in [-1, 1]; the same seed gives the same burst.
Samples Noise(float seconds, std::uint32_t seed = 1, int sampleRate = AudioClip::kDefaultSampleRate);
// A one-pole low-pass at `cutoffHz`: darkens noise into rumbles and hisses.
Samples LowPass(Samples samples, float cutoffHz, int sampleRate = AudioClip::kDefaultSampleRate);

Samples Shape(Samples samples, const Envelope& envelope, int sampleRate = AudioClip::kDefaultSampleRate);
Samples Gain(Samples samples, float gain);
// Sample-by-sample sum; as long as the longer of the two.
Samples Mix(Samples a, const Samples& b);
Samples Concat(Samples a, const Samples& b);
// Each note as a tone shaped by `envelope`, one after another.
Samples Melody(Wave wave, std::span<const Note> notes, const Envelope& envelope = {},
               int sampleRate = AudioClip::kDefaultSampleRate);
Samples Melody(Wave wave, std::initializer_list<Note> notes, const Envelope& envelope = {},
               int sampleRate = AudioClip::kDefaultSampleRate);

// How many samples `seconds` of sound is: what Silence, Tone, Sweep and Noise
// make for that time (none for a negative or non-finite one).
std::size_t Frames(float seconds, int sampleRate = AudioClip::kDefaultSampleRate);
// The length of a melody of these notes.
std::size_t Frames(std::span<const Note> notes, int sampleRate = AudioClip::kDefaultSampleRate);
std::size_t Frames(std::initializer_list<Note> notes, int sampleRate = AudioClip::kDefaultSampleRate);

// Freezes the buffer into a shared clip, clamping samples to [-1, 1] (NaN
// becomes 0).
ClipPtr ToClip(std::string name, Samples samples, int sampleRate = AudioClip::kDefaultSampleRate);
// The same clip made only when its samples are first needed (AudioClip::Lazy),
// `frames` long: what `make` gives.
ClipPtr ToLazyClip(std::string name, std::size_t frames, std::function<Samples()> make,
                   int sampleRate = AudioClip::kDefaultSampleRate);

}  // namespace engine::clip_synth
