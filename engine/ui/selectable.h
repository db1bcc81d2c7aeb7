#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

// How a control looks, for the renderer to tint or swap its target graphic.
enum class SelectableState { Normal, Pressed, Disabled };

// The base of the controls a player operates (Button, Toggle, InputField). A
// control that is not interactable still takes the pointer events that reach
// it - nothing behind it gets them - but does nothing with them.
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Whether the navigation focus (UiNavigation) may land on it; true unless
  // switched off, for a control a player should find only by touch (a hidden
  // tap area) or that is not part of the game's screens (an ad's banner).
  bool navigable() const { return navigable_; }
  void SetNavigable(bool navigable) { navigable_ = navigable; }
  // The graphic that shows the state; defaults to a graphic on the same object.
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
  // Disabled when not interactable, Pressed while a pointer that pressed it is
  // held, else Normal.
  SelectableState visualState() const;

  RectTransform& rectTransform() const;

  void OnPointerPressed(const PointerEventData& event) override;
  void OnPointerReleased(const PointerEventData& event) override;

 protected:
  Selectable() = default;
  void OnCreated() override;
  void OnDisabled() override;

 private:
  bool interactable_ = true;
  bool navigable_ = true;
  bool held_ = false;
  Ref<Graphic> targetGraphic_;
};

}  // namespace engine
