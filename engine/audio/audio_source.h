#pragma once

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioMixer;

// A component that plays a clip through the mixer, plus any number of
// one-shots on top. It only sounds while active and enabled; disabling it stops
// everything it plays.
//
// The main clip has one playback position, in seconds within the clip. Play()
// starts from the beginning, or from a position set with SetTime() since the
// clip last played on; Pause() holds the position, UnPause() resumes, Stop()
// rewinds. A non-looping clip that reaches its end stops and rewinds.
//
// One-shots are separate voices: they overlap each other and the main clip,
// play at this source's volume and pitch (times their own volume scale), never
// move the main position, and pause, resume and stop with the source.
//
// Changes take effect in the frame's mix (the mixer runs after per-frame hooks
// and sequences), so isPlaying() turns false in the frame the clip ends.
class AudioSource final : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(ClipPtr clip) : clip_(std::move(clip)) {}

  // --- settings
  const ClipPtr& clip() const { return clip_; }
  // Stops the main clip and rewinds it (one-shots play on); does not start the
  // new one.
  void SetClip(ClipPtr clip);
  float volume() const { return volume_; }
  // Clamped to [0, 1].
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  // The playback rate: 2 plays twice as fast and an octave up. Must be above 0.
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // A muted source plays on in silence: positions still advance.
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  // On by default: each time the source is enabled, its clip starts with the
  // frame's mix. Starting with the mix rather than at once lets a behaviour
  // built alongside the source turn this off in its creation hook.
  bool playOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

  // --- the main clip
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // The main clip or a one-shot is sounding (not paused).
  bool isPlaying() const { return !paused_ && (playing_ || oneShots_ > 0); }
  bool isPaused() const { return paused_; }
  // Seconds into the main clip (0 with no clip).
  float time() const;
  // Clamped into the clip, with a warning when outside it.
  void SetTime(float seconds);

  // --- one-shots
  // Plays `clip` once over whatever this source plays. The mixer has a fixed
  // number of one-shot voices; when all are busy the oldest is cut.
  void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f);
  // One-shots of this source still sounding or held.
  int oneShotCount() const { return oneShots_; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class AudioMixer;

  ClipPtr clip_;
  AudioMixer* mixer_ = nullptr;  // set exactly while active and enabled
  double position_ = 0.0;        // in clip frames
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  int oneShots_ = 0;  // kept by the mixer
  bool loop_ = false;
  bool mute_ = false;
  bool playOnEnable_ = true;
  bool playing_ = false;       // the main clip runs (unless paused_)
  bool paused_ = false;        // holds the main clip and the one-shots
  bool seekPending_ = false;   // SetTime() since the clip last advanced
  bool startPending_ = false;  // enabled with play-on-enable; the mixer decides
};

}  // namespace engine
