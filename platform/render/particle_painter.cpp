/*
 * Draws each visible particle as one soft white disc, tinted and faded. Particles keep no state:
 * Draw works out direction, distance, size and alpha afresh from the particle's index, the
 * effect's elapsed time and a seed hashed from its object's name. The disc is made at construction
 * as both a surface and a texture, because after that shared arithmetic Draw either blends the
 * surface into the given pixels or copies the texture through SDL.
 */
#include "platform/render/particle_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/scene_object.h"
#include "platform/render/camera_view.h"
#include "platform/render/pixel_target.h"
#include "platform/render/sdl_color.h"

namespace platform {

namespace {

using engine::Vec3;

constexpr int kDotSize = 48;
constexpr int kMaxParticles = 512;
// In radians, about 137.5 degrees; turning by it from one particle to the next keeps them from
// lining up in spokes.
constexpr float kGoldenAngle = 2.39996323f;

// A white disc whose alpha falls off smoothly to its rim.
SurfacePtr MakeDot() {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kDotSize, kDotSize, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  SDL_LockSurface(surface.get());
  for (int y = 0; y < kDotSize; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kDotSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kDotSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kDotSize * 2.0f - 1.0f;
      const float r2 = dx * dx + dy * dy;
      // The rim test also keeps the base of the power from going negative in the corners, where r2
      // nears 2 and the result would be NaN.
      const float a = r2 >= 1.0f ? 0.0f : std::pow(1.0f - r2, 1.5f);
      row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, ColorByte(a));
    }
  }
  SDL_UnlockSurface(surface.get());
  return surface;
}

float Hash01(float n) {
  const float s = std::sin(n * 12.9898f) * 43758.5453f;
  return s - std::floor(s);
}

// FNV-1a over the name's bytes, wrapping as unsigned, then reduced to one of 10007 angles from 0
// to just under a full turn.
float NameSeed(const std::string& name) {
  unsigned h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<float>(h % 10007u) / 10007.0f * 2.0f * engine::mathf::kPi;
}

}  // namespace

ParticlePainter::ParticlePainter(SDL_Renderer* renderer) : renderer_(renderer), dotPixels_(MakeDot()) {
  // The texture is made only from an existing surface, so Draw can test dot_ alone before it
  // dereferences dotPixels_.
  if (dotPixels_) dot_.reset(SDL_CreateTextureFromSurface(renderer, dotPixels_.get()));
  if (dot_) SDL_SetTextureBlendMode(dot_.get(), SDL_BLENDMODE_BLEND);
}

void ParticlePainter::Draw(std::span<engine::ParticleEffect* const> effects, const CameraView& view,
                           const PixelTarget* pixels) {
  lastSprites_ = 0;
  if (!dot_) return;
  // Carries out what SDL has queued so far, so that it lands beneath the sprites written directly
  // and not over them.
  if (pixels) SDL_RenderFlush(renderer_);
  const float width = static_cast<float>(view.width());
  const float height = static_cast<float>(view.height());
  for (const engine::ParticleEffect* effect : effects) {
    const float duration = effect->duration();
    if (!effect->isPlaying() || duration <= 0.0f) continue;
    const engine::ParticleLook& look = effect->look();
    const int count = std::clamp(look.count, 0, kMaxParticles);
    const Vec3 origin = effect->transform().position();
    const float seed = NameSeed(effect->sceneObject().name());
    const SDL_Color base = ToSdlColor(look.color);
    SDL_SetTextureColorMod(dot_.get(), base.r, base.g, base.b);
    for (int i = 0; i < count; ++i) {
      const float fi = static_cast<float>(i);
      // With 4 particles and a looping run of 2 seconds the phases are 0, 0.5, 1 and 1.5.
      const float phase = effect->looping() ? fi / static_cast<float>(count) * duration : 0.0f;
      const float t = std::fmod(effect->elapsed() + phase, duration);
      const float u = t / duration;

      // Evenly spread directions, from straight up to a little below the horizon.
      const float y = 1.0f - 1.25f * (fi + 0.5f) / static_cast<float>(count);
      const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
      const float angle = fi * kGoldenAngle + seed;
      const Vec3 direction{ring * std::cos(angle), y, ring * std::sin(angle)};
      // Flies out at the look's speed and slows toward the spread: the
      // distance approaches `spread` with initial rate `speed`.
      const float vary = 0.6f + 0.4f * Hash01(fi + seed);
      const float spread = std::max(look.spread, 0.0f) * vary;
      // With spread 2, speed 4 and t 0.5 the distance is 2 * (1 - exp(-1)), about 1.26. A zero
      // spread would divide by zero, so it stays at the origin.
      const float distance =
          spread > 0.0f ? spread * (1.0f - std::exp(-std::max(look.speed, 0.0f) * t / spread)) : 0.0f;

      const Vec3 v = view.ToView(origin + direction * distance);
      if (v.z < view.nearClip() || v.z > view.farClip()) continue;
      const float size = std::clamp(look.size * (1.0f - 0.35f * u) * view.PixelsPerUnit(v.z), 2.0f, height);
      const engine::Vec2 centre = view.Project(v);
      // Tests a whole size around the centre though the sprite reaches only half of it, so nothing
      // visible is dropped.
      if (centre.x + size < 0.0f || centre.y + size < 0.0f || centre.x - size > width || centre.y - size > height)
        continue;
      const float alpha = look.color.a * std::pow(1.0f - u, 1.3f);
      if (alpha <= 0.004f) continue;
      const SDL_FRect rect{centre.x - 0.5f * size, centre.y - 0.5f * size, size, size};
      ++lastSprites_;
      if (pixels) {
        // Rounds both edges and subtracts: x 10.4 and width 5.3 give 10 to 16, six pixels wide.
        const int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
        const SDL_Rect to{x0, y0, static_cast<int>(std::lround(rect.x + rect.w)) - x0,
                          static_cast<int>(std::lround(rect.y + rect.h)) - y0};
        pixels->BlendImageScaled(*dotPixels_, to, {base.r, base.g, base.b, ColorByte(alpha)});
        continue;
      }
      SDL_SetTextureAlphaMod(dot_.get(), ColorByte(alpha));
      SDL_RenderCopyF(renderer_, dot_.get(), nullptr, &rect);
    }
  }
}

}  // namespace platform
