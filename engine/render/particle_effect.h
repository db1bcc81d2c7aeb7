#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

// How a burst looks; the renderer animates it from the effect's elapsed time.
struct ParticleLook {
  Color color = Color::White();
  int count = 24;
  // Radius (world units) the particles fly out to over one run.
  float spread = 1.0f;
  // Edge of one particle, in world units.
  float size = 0.15f;
  // Units per second at the start of the burst.
  float speed = 2.0f;
};

// A particle burst: plays for `duration` seconds of game time, then stops,
// unless it loops. By default it starts each time it is switched on, so an
// effect object shown again replays from the start; switching it off stops
// it. Time only passes while it is active and enabled.
class ParticleEffect final : public Component {
 public:
  explicit ParticleEffect(float duration = 1.0f, bool looping = false);

  float duration() const { return duration_; }
  // Negative durations are taken as 0 (over at the first frame).
  void SetDuration(float seconds);
  bool looping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }
  bool playOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool play) { playOnEnable_ = play; }
  const ParticleLook& look() const { return look_; }
  void SetLook(const ParticleLook& look) { look_ = look; }

  // Starts a run from 0, also when one is under way.
  void Play();
  // Ends the run at once.
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  // Seconds since the current (or last) run started.
  float elapsed() const { return static_cast<float>(elapsed_); }

  // Moves the run on by `seconds` of game time; the RenderWorld calls it each
  // frame. A run that is not looping ends once `duration` has passed.
  void Advance(float seconds);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  float duration_;
  bool looping_;
  bool playOnEnable_ = true;
  bool playing_ = false;
  // Double: float frame deltas summed in float drift by a frame over a long loop.
  double elapsed_ = 0.0;
  ParticleLook look_;
};

}  // namespace engine
