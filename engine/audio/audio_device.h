#pragma once

#include <span>

namespace engine {

// Where the mixer's output goes: a sound card adapter (platform layer) or the
// null device. The mixer calls it from the main thread only; an adapter that
// plays on its own thread hands the samples over itself.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Frames per second the device plays; the mixer renders at this rate.
  virtual int sampleRate() const = 0;
  // Queues mono frames in [-1, 1] for playback after those queued before.
  virtual void Submit(std::span<const float> frames) = 0;
  // Whether anything hears or keeps what is submitted. A device that does not
  // listen is handed silence: the mixer only keeps each sound's time.
  virtual bool listening() const { return true; }
};

}  // namespace engine
