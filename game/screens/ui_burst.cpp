#include "game/screens/ui_burst.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace {

// Successive pieces turn by the golden angle, so any number of them spreads
// evenly round the circle without two flying the same way.
constexpr float kGoldenAngle = 2.39996323f;
// The share of the run after which a piece starts to fade.
constexpr float kFadeFrom = 0.6f;

float Fraction(float x) { return x - std::floor(x); }

}  // namespace

void UiBurst::Play() {
  _elapsed = 0.0f;
  for (const engine::Ref<engine::Image>& piece : pieces) {
    if (engine::Image* image = piece.get()) image->sceneObject().SetActive(true);
  }
  Place(0.0f);
}

void UiBurst::OnFrame() {
  if (!playing()) return;
  _elapsed += runtime().clock().unscaledDeltaTime();
  if (_elapsed >= seconds) {
    Hide();
    return;
  }
  Place(_elapsed / seconds);
}

void UiBurst::Place(float t) {
  // Out at a speed that falls to nothing at the end (the distance covered is
  // t (2 - t) of the piece's reach), down by the square of the time.
  const float out = t * (2.0f - t);
  const float alpha = t < kFadeFrom ? 1.0f : 1.0f - (t - kFadeFrom) / (1.0f - kFadeFrom);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    engine::Image* image = pieces[i].get();
    if (!image) continue;
    const float k = static_cast<float>(i);
    const float angle = k * kGoldenAngle;
    // The square root spreads the pieces over the whole disc rather than
    // crowding them at its middle; no piece stays at the centre. Steps of
    // the square root of 2 keep the distances apart from the directions,
    // which a golden-ratio step would tie to them (a ring).
    const float distance = reach * std::sqrt(0.08f + 0.92f * Fraction(k * 0.41421356f + 0.3f));
    auto& rect = engine::RectTransform::Of(image->sceneObject());
    rect.SetAnchoredPosition(
        {std::cos(angle) * distance * out, (std::sin(angle) * distance + lift) * out - fall * t * t});
    const float spin = (i % 2 == 0 ? 1.0f : -1.0f) * (360.0f + 90.0f * k);
    image->transform().SetLocalEulerAngles({0.0f, 0.0f, spin * t});
    image->SetAlpha(engine::mathf::Clamp01(alpha));
  }
}

void UiBurst::Hide() {
  _elapsed = -1.0f;
  for (const engine::Ref<engine::Image>& piece : pieces) {
    if (engine::Image* image = piece.get()) image->sceneObject().SetActive(false);
  }
}

void UiBurst::OnDisabled() { Hide(); }
