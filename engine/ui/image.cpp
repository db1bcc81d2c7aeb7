/*
 * Holds an image's fill settings and named material values, checking them as they are set; nothing
 * is drawn here.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  fillOrigin_ = 0;
}

void Image::SetFillOrigin(int origin) {
  // Checked against the current method, so set the method before the origin.
  const int last = fillMethod_ == FillMethod::Radial360 ? 3 : 1;
  if (origin < 0 || origin > last) {
    log::Warning(Str("Image '", sceneObject().name(), "': fill origin ", origin, " is out of range 0..", last));
    return;
  }
  fillOrigin_ = origin;
}

void Image::SetFillAmount(float amount) {
  // Tested first because fmax would turn NaN into 0 and silently empty the image.
  if (std::isnan(amount)) {
    log::Warning(Str("Image '", sceneObject().name(), "': fill amount is not a number; unchanged"));
    return;
  }
  fillAmount_ = std::fmin(1.0f, std::fmax(0.0f, amount));
}

float Image::MaterialFloat(std::string_view name) const {
  for (const auto& [key, value] : materialFloats_) {
    if (key == name) return value;
  }
  return 0.0f;
}

// Overwrites an existing entry, so each name is stored once and the lookup's first match is the
// only one.
void Image::SetMaterialFloat(std::string_view name, float value) {
  for (auto& [key, stored] : materialFloats_) {
    if (key == name) {
      stored = value;
      return;
    }
  }
  materialFloats_.emplace_back(std::string(name), value);
}

}  // namespace engine
