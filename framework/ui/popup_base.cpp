/*
 * Keeps the closing flag and its pointer shield in step, and finds the popup that should get the
 * back key.
 */
#include "framework/ui/popup_base.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/popup_names.h"

namespace ZKSDK::UI {

void PopupBase::SetClosing(bool closing) {
  _closing = closing;
  // Added on the first close and then reused, so a popup that never closes carries no shield.
  if (closing && !_shield) _shield = &sceneObject().AddComponent<engine::PointerShield>();
  if (engine::PointerShield* shield = _shield.get()) shield->SetEnabled(closing);
}

PopupBase* TopmostOpenPopup(engine::Runtime& runtime) {
  const engine::SceneObject* container = runtime.FindObject(kPopupContainer);
  if (!container) return nullptr;
  const auto& children = container->transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const engine::SceneObject& object = (*it)->sceneObject();
    if (!object.activeSelf() || object.destroyRequested()) continue;
    PopupBase* popup = object.GetComponent<PopupBase>();
    // A popup animating out is skipped, so a second back key reaches the one beneath it.
    if (popup && popup->IsActiveAndEnabled() && !popup->closing()) return popup;
  }
  return nullptr;
}

}  // namespace ZKSDK::UI
