#include "game/actors/damage_number.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/runtime/runtime.h"

namespace {

// The share of the rise after which the number fades out.
constexpr float kFadeFrom = 0.5f;
constexpr int kLargest = 99;
// Segments, bit k for segment k (top, top right, bottom right, bottom,
// bottom left, top left, middle), of the digits 0 to 9.
constexpr std::array<int, 10> kDigits{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

}  // namespace

int DamageNumber::SegmentsOf(int digit) { return kDigits[static_cast<std::size_t>(std::clamp(digit, 0, 9))]; }

void DamageNumber::Show(int amount) {
  engine::RectTransform* rising = number.get();
  if (!rising || amount <= 0) return;
  _amount = std::min(amount, kLargest);
  const bool tens = _amount >= 10;
  const int count = tens ? 3 : 2;
  Light(glyphs[0], kMinusSegments, 0, count);
  if (tens) Light(glyphs[1], SegmentsOf(_amount / 10), 1, count);
  if (engine::RectTransform* place = glyphs[1].place.get()) place->sceneObject().SetActive(tens);
  Light(glyphs[2], SegmentsOf(_amount % 10), count - 1, count);
  for (const engine::Ref<engine::Image>& ink : inks) {
    if (engine::Image* image = ink.get()) image->SetAlpha(1.0f);
  }
  rising->SetAnchoredPosition({0.0f, 0.0f});
  rising->sceneObject().SetActive(true);
  _elapsed = 0.0f;
}

void DamageNumber::Light(Glyph& glyph, int segments, int slot, int count) {
  engine::RectTransform* place = glyph.place.get();
  if (!place) return;
  place->SetAnchoredPosition({advance * (static_cast<float>(slot) - 0.5f * static_cast<float>(count - 1)), 0.0f});
  for (std::size_t k = 0; k < glyph.segments.size(); ++k) {
    if (engine::SceneObject* segment = glyph.segments[k].get()) segment->SetActive((segments >> k) & 1);
  }
}

void DamageNumber::OnFrame() {
  engine::RectTransform* rising = number.get();
  if (!showing() || !rising) return;
  _elapsed += runtime().clock().deltaTime();
  const float t = seconds > 0.0f ? _elapsed / seconds : 1.0f;
  if (t >= 1.0f) {
    Hide();
    return;
  }
  // Quick at first, settling at the top.
  const float up = 1.0f - (1.0f - t) * (1.0f - t);
  rising->SetAnchoredPosition({0.0f, rise * up});
  const float alpha = t < kFadeFrom ? 1.0f : engine::mathf::Clamp01(1.0f - (t - kFadeFrom) / (1.0f - kFadeFrom));
  for (const engine::Ref<engine::Image>& ink : inks) {
    if (engine::Image* image = ink.get()) image->SetAlpha(alpha);
  }
}

void DamageNumber::Hide() {
  _elapsed = -1.0f;
  if (engine::RectTransform* rising = number.get()) rising->sceneObject().SetActive(false);
}

void DamageNumber::OnDisabled() { Hide(); }
