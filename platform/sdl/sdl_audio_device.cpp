#include "platform/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"

namespace platform {

namespace {

std::size_t SecondsToFrames(float seconds, int sampleRate) {
  return static_cast<std::size_t>(std::lround(std::max(0.0f, seconds) * static_cast<float>(sampleRate)));
}

// Options with every value usable; bad ones are logged and replaced.
SdlAudioDevice::Options Checked(SdlAudioDevice::Options options) {
  const SdlAudioDevice::Options defaults;
  if (options.sampleRate < 8000 || options.sampleRate > 192000) {
    engine::log::Warning(
        engine::Str("audio: sample rate ", options.sampleRate, " Hz is out of range; using ", defaults.sampleRate));
    options.sampleRate = defaults.sampleRate;
  }
  if (options.callbackFrames < 64 || options.callbackFrames > 8192) {
    engine::log::Warning(engine::Str("audio: device buffer of ", options.callbackFrames,
                                     " frames is out of range; using ", defaults.callbackFrames));
    options.callbackFrames = defaults.callbackFrames;
  }
  if (!(options.leadSeconds >= 0.0f && options.leadSeconds <= 1.0f)) {
    engine::log::Warning(
        engine::Str("audio: lead of ", options.leadSeconds, " s is out of range; using ", defaults.leadSeconds));
    options.leadSeconds = defaults.leadSeconds;
  }
  if (!(options.maxQueuedSeconds >= 0.0f && options.maxQueuedSeconds <= 2.0f)) {
    engine::log::Warning(engine::Str("audio: queue ceiling of ", options.maxQueuedSeconds, " s is out of range; using ",
                                     defaults.maxQueuedSeconds));
    options.maxQueuedSeconds = defaults.maxQueuedSeconds;
  }
  return options;
}

constexpr const char* kSilentLine = "no audio device; running silent";

// Whether this machine has anything SDL's sound drivers could open: a sound
// server's socket or a sound card. Asked first because on a machine with
// neither, SDL's driver probing makes the sound libraries print a screen of
// their own errors before the open fails. A wrong "yes" only costs that
// noise; the open still fails over to the dummy driver.
bool SoundOutputPresent() {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  if (const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR"); runtimeDir && *runtimeDir) {
    for (const char* socket : {"pulse/native", "pipewire-0"}) {
      if (fs::exists(fs::path(runtimeDir) / socket, ec)) return true;
    }
  }
  if (fs::is_directory("/dev/snd", ec)) {
    for (const fs::directory_entry& entry : fs::directory_iterator("/dev/snd", ec)) {
      // Playback devices are pcmC<card>D<device>p.
      const std::string name = entry.path().filename().string();
      if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
    }
  }
  return false;
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(const Options& options, int sampleRate)
    : sampleRate_(sampleRate),
      leadFrames_(SecondsToFrames(options.leadSeconds, sampleRate)),
      // Room for the lead plus a callback's worth, whatever the ceiling says:
      // otherwise a frame's sound could never sit behind the lead.
      maxQueuedFrames_(std::max(SecondsToFrames(options.maxQueuedSeconds, sampleRate),
                                leadFrames_ + 2 * static_cast<std::size_t>(options.callbackFrames))),
      ring_(maxQueuedFrames_) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(const Options& requested, std::string* error) {
  const Options options = Checked(requested);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("cannot start SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(options, options.sampleRate));
  SDL_AudioSpec want{};
  want.freq = options.sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = static_cast<Uint16>(options.callbackFrames);
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants, so the
  // callback always sees mono float at our rate.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    if (error) *error = std::string("cannot open a sound device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  device->id_ = id;
  const char* driver = SDL_GetCurrentAudioDriver();
  device->driver_ = driver ? driver : "";
  SDL_PauseAudioDevice(id, 0);
  return device;
}

std::unique_ptr<engine::AudioDevice> SdlAudioDevice::OpenOrSilent(const Options& requested) {
  const Options options = Checked(requested);  // once, so a bad value is logged once
  // A driver the user chose (the hint reads SDL_AUDIODRIVER too) is tried as
  // it is, probe or not.
  const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  const bool userChose = chosen && *chosen;
  std::string error;
  if (userChose || SoundOutputPresent()) {
    if (auto device = Open(options, &error)) {
      if (device->driver() == "dummy") {
        engine::log::Info("audio: SDL's dummy driver plays nothing; the game runs silent");
      } else {
        engine::log::Info(
            engine::Str("audio: playing through ", device->driver(), " at ", device->sampleRate(), " Hz"));
      }
      return device;
    }
  }
  // No sound card: the dummy driver still takes the sound in real time, so
  // the mixer is paced as it would be with one.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  std::string dummyError;
  auto dummy = Open(options, &dummyError);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  // One line whatever happened; the reason only when a device was there to fail.
  std::string why = error;
  if (!dummy) why += (why.empty() ? "" : "; ") + std::string("dummy driver: ") + dummyError;
  engine::log::Info(why.empty() ? std::string(kSilentLine) : engine::Str(kSilentLine, " (", why, ")"));
  if (dummy) return dummy;
  return std::make_unique<engine::NullAudioDevice>(options.sampleRate);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (id_ == 0) return;
  // Closing waits for a running callback, so the ring outlives the audio thread.
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Submit(std::span<const float> frames) {
  if (starved_.exchange(false, std::memory_order_acq_rel)) {
    const std::size_t queued = ring_.size();
    if (queued < leadFrames_) ring_.WriteSilence(leadFrames_ - queued);
  }
  const std::size_t queued = ring_.size();
  const std::size_t room = queued < maxQueuedFrames_ ? maxQueuedFrames_ - queued : 0;
  const std::size_t written = ring_.Write(frames.first(std::min(frames.size(), room)));
  dropped_ += frames.size() - written;
}

// Runs on SDL's audio thread: the ring and the atomics only.
void SdlAudioDevice::Callback(void* userdata, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(userdata);
  const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
  float* out = reinterpret_cast<float*>(stream);
  const std::size_t got = self->ring_.Read(std::span<float>(out, count));
  const std::uint64_t before = self->played_.fetch_add(got, std::memory_order_relaxed);
  if (got < count) {
    std::fill(out + got, out + count, 0.0f);
    // Before the first submission there is nothing to run short of.
    if (before + got > 0) self->underruns_.fetch_add(1, std::memory_order_relaxed);
    self->starved_.store(true, std::memory_order_release);
  }
}

}  // namespace platform
