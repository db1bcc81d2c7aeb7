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
  // The glyphs on show, left to right, with their segments.
  struct Lit {
    Glyph* glyph;
    int segments;
  };
  std::array<Lit, 3> row{};
  std::size_t count = 0;
  row[count++] = {&glyphs[0], kMinusSegments};
  if (tens) row[count++] = {&glyphs[1], SegmentsOf(_amount / 10)};
  row[count++] = {&glyphs[2], SegmentsOf(_amount % 10)};
  if (engine::RectTransform* place = glyphs[1].place.get()) place->sceneObject().SetActive(tens);
  // A 1 lights its right-hand bars only: it takes a narrower cell and moves
  // left into it, so "−1" does not read as a minus and a stray bar.
  const auto width = [&](const Lit& g) { return g.segments == SegmentsOf(1) ? advance - 2 * narrowOne : advance; };
  float total = 0.0f;
  for (std::size_t i = 0; i < count; ++i) total += width(row[i]);
  float left = -0.5f * total;
  for (std::size_t i = 0; i < count; ++i) {
    const float w = width(row[i]);
    const float shift = w < advance ? -narrowOne : 0.0f;
    Light(*row[i].glyph, row[i].segments, left + 0.5f * w + shift);
    left += w;
  }
  for (const engine::Ref<engine::Image>& ink : inks) {
    if (engine::Image* image = ink.get()) image->SetAlpha(1.0f);
  }
  rising->SetAnchoredPosition({0.0f, 0.0f});
  rising->sceneObject().SetActive(true);
  _elapsed = 0.0f;
}

void DamageNumber::Light(Glyph& glyph, int segments, float x) {
  engine::RectTransform* place = glyph.place.get();
  if (!place) return;
  place->SetAnchoredPosition({x, 0.0f});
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
