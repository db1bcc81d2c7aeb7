#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/ui/image.h"

// A periodic shine sweeping over a UI image: each shine sets the image
// material's "_Width" to `width`, runs "_TimeController" from 0 to 1 over
// `shiningTime`, holds 1 s, then clears "_Width" and starts again. The two
// values are the image's material floats, which the renderer draws as a
// bright band crossing the image. Put it on the object of the image that
// should catch the eye (the best offer of a screen).
class ShiningItem : public engine::ScriptComponent {
 public:
  float shiningTime = 1.0f;
  float width = 0.2f;
  engine::Ref<engine::Image> sr;
  bool isShining = false;

  // The image material's value of `property`; 0 without an image.
  float GetFloat(std::string_view property) const;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  // A shine cut short by switching the object off starts over when it is back.
  void OnDisabled() override;

 private:
  engine::Sequence IEShine();
  void SetFloat(std::string_view property, float value);
};
