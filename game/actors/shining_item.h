#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/script_component.h"
#include "engine/ui/image.h"

// A periodic shine sweeping over a UI image: each shine sets the image
// material's "_Width" to `width`, runs "_TimeController" from 0 to 1 over
// `shiningTime`, holds 1 s, then clears "_Width" and starts again. The two
// material values live here, for the renderer to read with GetFloat, since
// images carry no material properties of their own.
class ShiningItem : public engine::ScriptComponent {
 public:
  float shiningTime = 1.0f;
  float width = 0.2f;
  engine::Ref<engine::Image> sr;
  bool isShining = false;

  // "_Width" or "_TimeController"; any other name reads 0.
  float GetFloat(std::string_view property) const;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  // A shine cut short by switching the object off starts over when it is back.
  void OnDisabled() override;

 private:
  engine::Sequence IEShine();

  float _width = 0.0f;
  float _timeController = 0.0f;
};
