/*
 * Keeps health as an integer and derives the bar's fill from it through one table. SetUpValue and
 * Healing write the fill at once, while SetValue changes the number at once and lets a tween bring
 * the bar after it. valueCurrent is therefore the truth, and the image may lag behind it.
 */
#include "game/actors/health_bar_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "game/actors/damage_number.h"
#include "game/actors/hit_flash.h"

namespace {

constexpr float kFillSeconds = 0.5f;
constexpr int kHealingCap = 5;

// Float amounts count in whole steps, truncated toward zero; a value that is
// not a number counts as none.
int WholeSteps(float value, const char* what) {
  if (std::isfinite(value)) return static_cast<int>(value);
  engine::log::Error(engine::Str("HealthBarController: ", what, " ", value, " is not a number; taken as 0"));
  return 0;
}

}  // namespace

void HealthBarController::OnCreated() {
  if (engine::Image* bar = healthBar.get()) bar->SetFillAmount(FillFor(valueCurrent));
}

float HealthBarController::FillFor(int value) const {
  const int last = static_cast<int>(healthBars.size()) - 1;
  // Health 7 gives 0.4, the second step of its band; 10 gives 1.0, and 20 is read as 15.
  return healthBars[static_cast<std::size_t>(std::clamp(value, 0, last))];
}

void HealthBarController::SetUpValue(float value) {
  int steps = WholeSteps(value, "health");
  const int last = static_cast<int>(healthBars.size()) - 1;
  if (steps < 0 || steps > last) {
    engine::log::Error(engine::Str("HealthBarController '", sceneObject().name(), "': health ", steps,
                                   " is outside 0..", last, "; using ", std::clamp(steps, 0, last)));
    steps = std::clamp(steps, 0, last);
  }
  valueCurrent = steps;
  ShowAtOnce();
}

bool HealthBarController::SetValue(float value) {
  const int before = valueCurrent;
  // Health 2 with damage 3.7 takes 3 steps and stops at 0; the damage number then shows 2, the
  // steps really lost.
  valueCurrent = std::max(0, valueCurrent - WholeSteps(value, "damage"));
  if (engine::Image* bar = healthBar.get()) {
    // The old tween must go first, or two would write the same fill. Crossing a band makes the bar
    // rise: from 6 to 5 it runs from 0.21 to 1.0.
    _fillTween.Kill();
    _fillTween = engine::Tweens::Of(runtime()).Value(
        *bar, [bar] { return bar->fillAmount(); }, [bar](float fill) { bar->SetFillAmount(fill); },
        FillFor(valueCurrent), kFillSeconds);
  }
  if (HitFlash* flash = hitFlash.get()) flash->Flash();
  if (DamageNumber* number = damageNumber.get()) number->Show(before - valueCurrent);
  return valueCurrent <= 0;
}

void HealthBarController::Healing(float value) {
  valueCurrent = std::min(kHealingCap, valueCurrent + WholeSteps(value, "healing"));
  ShowAtOnce();
}

void HealthBarController::ShowAtOnce() {
  _fillTween.Kill();  // a fill still running down must not overwrite this value
  if (engine::Image* bar = healthBar.get()) bar->SetFillAmount(FillFor(valueCurrent));
}
