/*
 * Tracks whether a control is held and derives its visual state from that. Only an interactable
 * control becomes held; release, disabling and loss of interactability clear the flag.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Without this, a control made interactable again could still look pressed.
  if (!interactable) held_ = false;
}

SelectableState Selectable::visualState() const {
  if (!interactable_) return SelectableState::Disabled;
  return held_ ? SelectableState::Pressed : SelectableState::Normal;
}

RectTransform& Selectable::rectTransform() const { return RectTransform::Of(sceneObject()); }

void Selectable::OnPointerPressed(const PointerEventData& /*event*/) {
  if (interactable_) held_ = true;
}

void Selectable::OnPointerReleased(const PointerEventData& /*event*/) { held_ = false; }

void Selectable::OnCreated() {
  RectTransform::Of(sceneObject());
  // A target set beforehand is kept.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnDisabled() { held_ = false; }

}  // namespace engine
