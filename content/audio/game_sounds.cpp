#include "content/audio/game_sounds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/clip_synth.h"

namespace content {

namespace {

using namespace engine::clip_synth;

// Music is made at a lower rate than effects: it carries no high partials and
// three looping tracks stay small.
constexpr int kMusicRate = 24000;
// Effects are turned into clips without naming a rate, so they are made at the engine's default;
// the music names its own.
constexpr int kFxRate = engine::AudioClip::kDefaultSampleRate;

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
float Hz(int midi) { return 440.0f * std::pow(2.0f, (static_cast<float>(midi) - 69.0f) / 12.0f); }

// Where a part placed at `at` seconds starts in a track.
std::size_t StartFrame(float at, int rate) { return static_cast<std::size_t>(at * static_cast<float>(rate)); }

// Adds `part` into `track` starting at `at` seconds.
void Place(Samples& track, const Samples& part, float at, int rate) {
  const std::size_t start = StartFrame(at, rate);
  if (track.size() < start + part.size()) track.resize(start + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i) track[start + i] += part[i];
}

// Filled by position in the calls below, so reordering the fields would silently swap gains or
// waves.
struct Style {
  float bpm;
  Wave lead;
  Wave bass;
  float leadGain;
  float bassGain;
  float padGain;
  bool hats;
};

// A looping track: bars of four beats, a chord (root note) per bar held by a
// pad and walked by the bass, and a melody of eighth notes (-1 = rest) on top.
struct Track {
  Style style;
  std::vector<int> chordRoots;
  bool minor;
  std::vector<int> melody;

  float Beat() const { return 60.0f / style.bpm; }
  float Bar() const { return 4.0f * Beat(); }

  // Each part in order: place(at, seconds, make), `make` giving the part's
  // samples, `seconds` long, to be added at `at` seconds.
  template <class PlacePart>
  void Parts(PlacePart&& place) const {
    const float beat = Beat();
    const float bar = Bar();
    for (std::size_t b = 0; b < chordRoots.size(); ++b) {
      const int root = chordRoots[b];
      const float at = bar * static_cast<float>(b);
      const int third = root + (minor ? 3 : 4);
      for (int note : {root, third, root + 7}) {
        place(at, bar, [&] {
          return Gain(Shape(Tone(Wave::Sine, Hz(note), bar, kMusicRate), {0.2f, 0.3f, 0.8f, 0.3f}, kMusicRate),
                      style.padGain);
        });
      }
      for (int q = 0; q < 4; ++q) {
        const int note = (q % 2 == 0 ? root : root + 7) - 12;
        place(at + beat * static_cast<float>(q), beat * 0.9f, [&] {
          return Gain(
              Shape(Tone(style.bass, Hz(note), beat * 0.9f, kMusicRate), {0.005f, 0.1f, 0.5f, 0.05f}, kMusicRate),
              style.bassGain);
        });
        if (style.hats) {
          place(at + beat * (static_cast<float>(q) + 0.5f), 0.05f, [&] {
            return Gain(
                Shape(LowPass(Noise(0.05f, static_cast<std::uint32_t>(b * 4 + q + 1), kMusicRate), 6000, kMusicRate),
                      {0.001f, 0.03f, 0.0f, 0.01f}, kMusicRate),
                0.08f);
          });
        }
      }
    }
    for (std::size_t i = 0; i < melody.size(); ++i) {
      if (melody[i] < 0) continue;
      place(beat * 0.5f * static_cast<float>(i), beat * 0.45f, [&] {
        return Gain(
            Shape(Tone(style.lead, Hz(melody[i]), beat * 0.45f, kMusicRate), {0.01f, 0.08f, 0.6f, 0.08f}, kMusicRate),
            style.leadGain);
      });
    }
  }

  // The length the samples have, known without making them: the bars, or
  // further where a part runs past their end.
  std::size_t Frames() const {
    std::size_t frames = engine::clip_synth::Frames(Bar() * static_cast<float>(chordRoots.size()), kMusicRate);
    Parts([&](float at, float seconds, auto&&) {
      frames = std::max(frames, StartFrame(at, kMusicRate) + engine::clip_synth::Frames(seconds, kMusicRate));
    });
    return frames;
  }
  Samples Make() const {
    Samples track = Silence(Bar() * static_cast<float>(chordRoots.size()), kMusicRate);
    Parts([&](float at, float, auto&& make) { Place(track, make(), at, kMusicRate); });
    return track;
  }
};

// A short tune of notes, each shaped by `envelope`, at `gain`.
engine::ClipPtr Jingle(std::string name, Wave wave, std::vector<Note> notes, Envelope envelope, float gain) {
  const std::size_t frames = Frames(notes, kFxRate);
  return ToLazyClip(std::move(name), frames, [=] { return Gain(Melody(wave, notes, envelope, kFxRate), gain); });
}

engine::ClipPtr Music(std::string name, Track track) {
  const std::size_t frames = track.Frames();
  return ToLazyClip(
      std::move(name), frames, [track = std::move(track)] { return track.Make(); }, kMusicRate);
}

GameSounds Make() {
  GameSounds s;
  // Home: C major, unhurried (C Am F G, twice), a triangle melody.
  s.musicHome =
      Music("music_home", {{96, Wave::Triangle, Wave::Sine, 0.22f, 0.25f, 0.05f, false},
                           {60, 57, 53, 55, 60, 57, 53, 55},
                           false,
                           {72, -1, 76, 79, 76, -1, 74, 72, 69, -1, 72, 76, 72, -1, 71, 69, 65, -1, 69, 72, 69, -1,
                            67, 65, 67, -1, 71, 74, 71, -1, 74, 76, 72, -1, 76, 79, 81, -1, 79, 76, 69, -1, 72, 76,
                            77, -1, 76, 72, 65, 69, 72, 77, 76, 74, 72, 69, 67, -1, 71, 74, 72, -1, -1, -1}});
  // Fight: A minor groove with hats (Am F C G, twice), a square lead.
  s.musicGame =
      Music("music_game", {{126, Wave::Square, Wave::Saw, 0.07f, 0.12f, 0.035f, true},
                           {57, 53, 60, 55, 57, 53, 60, 55},
                           true,
                           {69, 72, 76, 72, 69, 72, 76, 79, 77, 76, 72, 69, 65, 69, 72, 69, 72, 76, 79, 76, 72, 76,
                            79, 84, 79, 76, 74, 71, 67, 71, 74, 71, 69, 72, 76, 72, 69, 72, 76, 79, 77, 76, 72, 69,
                            65, 69, 72, 77, 76, 79, 84, 79, 76, 72, 67, 72, 74, 71, 67, 71, 74, 76, 79, -1}});
  // Boss: D minor, driving (Dm Bb Gm A), a saw lead.
  s.musicGameBoss =
      Music("music_boss", {{140, Wave::Saw, Wave::Square, 0.06f, 0.11f, 0.04f, true},
                           {50, 46, 43, 45, 50, 46, 43, 45},
                           true,
                           {62, 62, 65, 62, 69, 62, 65, 62, 58, 58, 62, 58, 65, 58, 62, 58, 55, 55, 58, 55, 62, 55,
                            58, 55, 57, 61, 64, 61, 69, 64, 61, 57, 62, 65, 69, 74, 72, 69, 65, 62, 58, 62, 65, 70,
                            69, 65, 62, 58, 55, 58, 62, 67, 65, 62, 58, 55, 57, 61, 64, 69, 67, 64, 61, -1}});

  // Effects: each clip's length, then how it is made.
  s.buttonClick = ToLazyClip("click", Frames(0.05f, kFxRate), [] {
    return Gain(Shape(Tone(Wave::Sine, 1320, 0.05f, kFxRate), {0.001f, 0.02f, 0.2f, 0.02f}, kFxRate), 0.5f);
  });
  s.bomb = ToLazyClip("bomb", std::max(Frames(0.5f, kFxRate), Frames(0.35f, kFxRate)), [] {
    return Mix(Gain(Shape(LowPass(Noise(0.5f, 7, kFxRate), 900, kFxRate), {0.002f, 0.15f, 0.3f, 0.3f}, kFxRate), 0.9f),
               Gain(Shape(Sweep(Wave::Sine, 140, 40, 0.35f, kFxRate), {0.002f, 0.1f, 0.5f, 0.2f}, kFxRate), 0.8f));
  });
  s.gameWin = Jingle("win", Wave::Square, {{Hz(72), 0.1f}, {Hz(76), 0.1f}, {Hz(79), 0.1f}, {Hz(84), 0.35f}},
                     {0.005f, 0.05f, 0.6f, 0.1f}, 0.3f);
  s.gameLose = Jingle("lose", Wave::Triangle, {{Hz(67), 0.18f}, {Hz(64), 0.18f}, {Hz(60), 0.18f}, {Hz(59), 0.45f}},
                      {0.01f, 0.08f, 0.6f, 0.2f}, 0.5f);
  s.castSkillBoss = ToLazyClip("cast", Frames(0.7f, kFxRate), [] {
    return Gain(
        Shape(LowPass(Sweep(Wave::Saw, 180, 900, 0.7f, kFxRate), 2500, kFxRate), {0.05f, 0.1f, 0.8f, 0.2f}, kFxRate),
        0.35f);
  });
  s.skillBoss = ToLazyClip("strike", Frames(0.3f, kFxRate), [] {
    return Mix(Gain(Shape(Noise(0.3f, 3, kFxRate), {0.001f, 0.08f, 0.2f, 0.15f}, kFxRate), 0.5f),
               Gain(Shape(Sweep(Wave::Square, 700, 90, 0.3f, kFxRate), {0.001f, 0.05f, 0.5f, 0.15f}, kFxRate), 0.25f));
  });
  s.wave = Jingle("wave", Wave::Sine, {{Hz(79), 0.12f}, {Hz(84), 0.12f}, {Hz(88), 0.12f}, {Hz(91), 0.4f}},
                  {0.01f, 0.05f, 0.7f, 0.25f}, 0.45f);
  const std::vector<Note> prizeNotes = {
      {Hz(72), 0.08f}, {Hz(76), 0.08f}, {Hz(79), 0.08f}, {Hz(84), 0.08f}, {Hz(88), 0.5f}};
  s.prize = ToLazyClip("prize", std::max(Frames(prizeNotes, kFxRate), Frames(0.8f, kFxRate)), [=] {
    return Mix(
        Gain(Melody(Wave::Triangle, prizeNotes, {0.005f, 0.05f, 0.7f, 0.25f}, kFxRate), 0.45f),
        Gain(Shape(LowPass(Noise(0.8f, 11, kFxRate), 9000, kFxRate), {0.3f, 0.2f, 0.15f, 0.3f}, kFxRate), 0.06f));
  });
  return s;
}

}  // namespace

// The first call does all the synthesis and blocks until it is done, so it is best made while
// loading. The returned reference stays valid until the program's statics are destroyed.
const GameSounds& Sounds() {
  static const GameSounds sounds = Make();
  return sounds;
}

}  // namespace content
