#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

class DamageNumber;
class HitFlash;

// A character's health in whole steps (valid 0..15), shown as a filled image:
// the fill is the remainder within the current band of five (full at 5, 10,
// 15, empty only at 0). Float arguments are truncated toward zero.
class HealthBarController final : public engine::ScriptComponent {
 public:
  engine::Ref<engine::Image> healthBar;
  std::int32_t valueCurrent = 5;
  engine::Ref<engine::SceneObject> progressBar;
  // The character's hit flash and rising damage number, shown on every
  // damage (either may be unset).
  engine::Ref<HitFlash> hitFlash;
  engine::Ref<DamageNumber> damageNumber;
  const std::array<float, 16> healthBars = {0.0f, 0.21f, 0.4f, 0.6f,  0.79f, 1.0f, 0.21f, 0.4f,
                                            0.6f, 0.79f, 1.0f, 0.21f, 0.4f,  0.6f, 0.79f, 1.0f};

  // Sets the health at once; outside 0..15 it is logged and clamped.
  void SetUpValue(float value);
  // Damage: lowers the health (not below 0), tweens the fill over 0.5 s,
  // flashes the character, shows the steps it took, and reports whether the
  // health is now 0.
  bool SetValue(float value);
  // Heals at once, never above 5.
  void Healing(float value);
  int GetValueCurrent() const { return valueCurrent; }

 protected:
  void OnCreated() override;

 private:
  // The table's fill for a health value (clamped into the table).
  float FillFor(int value) const;
  void ShowAtOnce();

  engine::Tween _fillTween;
};
