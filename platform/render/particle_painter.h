#pragma once

#include <span>

#include "platform/sdl/sdl_handles.h"

struct SDL_Renderer;

namespace engine {
class ParticleEffect;
}

namespace platform {

class CameraView;
class PixelTarget;

// Draws particle bursts as soft round sprites facing the camera, animated from
// each effect's elapsed time and look: the particles fly out from the effect's
// position at the look's speed, slowing as they near its spread, shrinking a
// little and fading out over the run. A looping effect staggers its particles
// over the run so it streams instead of pulsing.
//
// Directions are spread evenly over the upper part of a sphere, turned by a
// hash of the effect object's name, so a given effect looks the same on every
// run and two effects side by side differ.
class ParticlePainter {
 public:
  explicit ParticlePainter(SDL_Renderer* renderer);
  ParticlePainter(const ParticlePainter&) = delete;
  ParticlePainter& operator=(const ParticlePainter&) = delete;

  // Through SDL, or straight into `pixels` when given (flushing SDL's queue
  // first).
  void Draw(std::span<engine::ParticleEffect* const> effects, const CameraView& view,
            const PixelTarget* pixels = nullptr);
  // Sprites drawn by the last Draw.
  int lastSpriteCount() const { return lastSprites_; }

 private:
  SDL_Renderer* renderer_;
  SurfacePtr dotPixels_;
  TexturePtr dot_;
  int lastSprites_ = 0;
};

}  // namespace platform
