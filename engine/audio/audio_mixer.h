#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/ref.h"
#include "engine/runtime/engine_system.h"

// Audio: AudioSource components play clips; the AudioMixer system mixes every
// playing source and one-shot once per frame and hands the samples to a device.
//
//   auto& music = obj.AddComponent<engine::AudioSource>(track);  // starts with this frame's mix
//   sfx.PlayOneShot(bombClip);                                   // overlaps what sfx plays
//   engine::AudioMixer::Of(rt).SetDevice(std::move(soundCard));  // default: a null device
namespace engine {

class AudioSource;
class Runtime;

// Owns all mixing state, on the main thread. Each frame (after per-frame hooks
// and sequences) it advances every playing sound by the frame's real, unscaled
// duration, so audio ignores the game's time scale, and renders exactly that
// many samples at the device's rate: each source is resampled by its pitch with
// linear interpolation, scaled by its volume and the master volume, summed and
// clipped to [-1, 1].
//
// One-shots use a fixed pool of voices, so playing one allocates nothing.
// While the mixer is paused, or the application is in the background, nothing
// advances and the device gets silence. A device that does not listen (the
// headless null device) gets silence too, but every sound keeps its time, so
// what plays, loops and ends is the same as when it is heard.
class AudioMixer final : public EngineSystem {
 public:
  static constexpr std::size_t kOneShotVoices = 32;

  // The runtime's mixer, added on first use.
  static AudioMixer& Of(Runtime& runtime);

  // With no device, a null device at 48000 Hz.
  explicit AudioMixer(Runtime& runtime, std::unique_ptr<AudioDevice> device = nullptr);
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Replaces the output; nullptr installs a null device.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& device() const { return *device_; }

  float masterVolume() const { return masterVolume_; }
  // Clamped to [0, 1].
  void SetMasterVolume(float volume);
  // The mixer's own hold, for the application's pause; the runtime's
  // application pause holds it as well.
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  // One-shot voices in use, across all sources.
  std::size_t oneShotsInUse() const { return voicesInUse_; }
  // Sources currently active and enabled.
  std::size_t sourceCount() const { return sources_.size(); }

  void LateFrame(float deltaTime, float unscaledDeltaTime) override;

 private:
  friend class AudioSource;

  // Mixing works through a fixed block so no frame length needs a bigger buffer.
  static constexpr std::size_t kBlockFrames = 256;

  struct Voice {
    Ref<AudioSource> source;
    ClipPtr clip;  // empty while the voice is free
    double position = 0.0;
    float volumeScale = 1.0f;
    std::uint64_t serial = 0;  // start order, to cut the oldest when all are busy
  };

  // --- called by AudioSource
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void StartOneShot(AudioSource& source, const ClipPtr& clip, float volumeScale);
  void StopOneShots(AudioSource& source);

  void StartPendingSources();
  void RenderBlock(std::size_t frames);
  // For a device that does not listen: every sound advances as if muted.
  void AdvanceUnheard(std::size_t frames);
  void FreeVoice(Voice& voice);

  Runtime& runtime_;
  std::unique_ptr<AudioDevice> device_;
  // Every active and enabled source: each adds itself when enabled and removes
  // itself when disabled (which destruction always passes through), so none
  // dangles.
  std::vector<AudioSource*> sources_;
  std::array<Voice, kOneShotVoices> voices_;
  // Voices with a clip: most blocks have none to walk.
  std::size_t voicesInUse_ = 0;
  std::array<float, kBlockFrames> block_{};
  double owedFrames_ = 0.0;  // rounding remainder carried between frames
  std::uint64_t nextSerial_ = 0;
  float masterVolume_ = 1.0f;
  bool paused_ = false;
};

}  // namespace engine
