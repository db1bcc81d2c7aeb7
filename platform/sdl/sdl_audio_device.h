#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_ring_buffer.h"

namespace platform {

// Plays the mixer's output on the desktop's sound device through SDL2.
//
//   mixer.SetDevice(platform::SdlAudioDevice::OpenOrSilent());
//
// The main thread's Submit fills a lock-free ring; SDL's audio thread only
// drains it in its callback and touches nothing else (no mixer state, no log).
// The ring keeps a small lead of queued sound ahead of the device: it is built
// from silence when playback starts and again after the device ran dry (an
// underrun plays silence), and queued sound beyond a ceiling is dropped, so
// latency stays bounded when frames arrive faster than real time.
class SdlAudioDevice final : public engine::AudioDevice {
 public:
  struct Options {
    int sampleRate = 48000;
    int callbackFrames = 512;       // the device's own buffer, about 11 ms
    float leadSeconds = 0.05f;      // queued ahead after a start or an underrun
    float maxQueuedSeconds = 0.2f;  // ceiling of queued sound
  };

  // nullptr, with `error` set, when SDL cannot open a device.
  [[nodiscard]] static std::unique_ptr<SdlAudioDevice> Open(const Options& options, std::string* error);
  // The sound card when one opens; otherwise SDL's dummy driver, or failing
  // that a null device, with the one line "no audio device; running silent"
  // (and the reason when a device failed to open). With no sound card and no
  // sound server (and no driver chosen through SDL_AUDIODRIVER) the dummy
  // driver is opened straight away, so no sound library gets to complain.
  [[nodiscard]] static std::unique_ptr<engine::AudioDevice> OpenOrSilent(const Options& options);
  [[nodiscard]] static std::unique_ptr<engine::AudioDevice> OpenOrSilent() { return OpenOrSilent(Options{}); }

  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int sampleRate() const override { return sampleRate_; }
  void Submit(std::span<const float> frames) override;

  // The SDL driver in use ("pulseaudio", "alsa", "dummy", ...).
  const std::string& driver() const { return driver_; }
  // Frames of submitted sound the device has taken so far.
  std::uint64_t framesPlayed() const { return played_.load(std::memory_order_relaxed); }
  // Callbacks that found the ring short and played silence for the rest.
  std::uint64_t underruns() const { return underruns_.load(std::memory_order_relaxed); }
  // Submitted frames dropped because the queue was at its ceiling.
  std::uint64_t framesDropped() const { return dropped_; }
  std::size_t queuedFrames() const { return ring_.size(); }

 private:
  SdlAudioDevice(const Options& options, int sampleRate);
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t id_ = 0;  // SDL_AudioDeviceID; 0 until open
  int sampleRate_;
  std::string driver_;
  std::size_t leadFrames_;
  std::size_t maxQueuedFrames_;
  engine::AudioRingBuffer ring_;
  std::atomic<bool> starved_{true};  // set by the audio thread, taken by Submit
  std::atomic<std::uint64_t> played_{0};
  std::atomic<std::uint64_t> underruns_{0};
  std::uint64_t dropped_ = 0;  // main thread only
};

}  // namespace platform
