#include "game/actors/damage_number.h"

#include <string>

#include "engine/math/mathf.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace {

// The share of the rise after which the number fades out.
constexpr float kFadeFrom = 0.5f;
// U+2212, the minus sign: a hyphen reads as a dash next to a digit.
constexpr const char* kMinus = "\xE2\x88\x92";

}  // namespace

void DamageNumber::Show(int amount) {
  engine::Text* text = label.get();
  if (!text || amount <= 0) return;
  // Where the layout put it, read before the first rise moves it.
  if (!_hasRest) {
    _restY = engine::RectTransform::Of(text->sceneObject()).anchoredPosition().y;
    _hasRest = true;
  }
  text->SetText(kMinus + std::to_string(amount));
  text->SetAlpha(1.0f);
  auto& rect = engine::RectTransform::Of(text->sceneObject());
  rect.SetAnchoredPosition({rect.anchoredPosition().x, _restY});
  text->sceneObject().SetActive(true);
  _elapsed = 0.0f;
}

void DamageNumber::OnFrame() {
  engine::Text* text = label.get();
  if (!showing() || !text) return;
  _elapsed += runtime().clock().deltaTime();
  const float t = seconds > 0.0f ? _elapsed / seconds : 1.0f;
  if (t >= 1.0f) {
    Hide();
    return;
  }
  // Quick at first, settling at the top.
  const float up = 1.0f - (1.0f - t) * (1.0f - t);
  auto& rect = engine::RectTransform::Of(text->sceneObject());
  const engine::Vec2 at = rect.anchoredPosition();
  rect.SetAnchoredPosition({at.x, _restY + rise * up});
  text->SetAlpha(t < kFadeFrom ? 1.0f : engine::mathf::Clamp01(1.0f - (t - kFadeFrom) / (1.0f - kFadeFrom)));
}

void DamageNumber::Hide() {
  _elapsed = -1.0f;
  engine::Text* text = label.get();
  if (!text || !_hasRest) return;
  auto& rect = engine::RectTransform::Of(text->sceneObject());
  rect.SetAnchoredPosition({rect.anchoredPosition().x, _restY});
  text->sceneObject().SetActive(false);
}

void DamageNumber::OnDisabled() { Hide(); }
