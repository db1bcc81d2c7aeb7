#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

// Something drawn in a UI tree: the base of Image and Text. It holds only what
// the renderer reads (the colour, alpha included, over the element's
// rectangle); it draws nothing itself.
//
// A raycast target is what pointers hit: an active and enabled graphic with
// raycastTarget set, whatever its alpha (a fully transparent cover still
// blocks).
class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float alpha() const { return color_.a; }
  // Fades change only the alpha.
  void SetAlpha(float alpha) { color_.a = alpha; }

  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  RectTransform& rectTransform() const;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
  void OnCreated() override;

 private:
  Color color_ = Color::White();
  bool raycastTarget_;
};

}  // namespace engine
