#pragma once

#include <functional>
#include <string>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"

namespace ZKSDK::UI {

// Opens popups from their templates (PopupPath(name), popup_names.h) under a
// container.
class UIHelper {
 public:
  // Under `parent`, or the screen's popup container (the object named
  // kPopupContainer) when none is given. Returns the new popup's object, or
  // nullptr (nothing shown, callback not invoked) when there is no container
  // or no template. The callback runs at once, when the popup's instance is
  // already registered.
  static engine::SceneObject* ShowPopUp(const std::string& name, engine::SceneObject* parent = nullptr,
                                        const std::function<void()>& callback = {});
  // The same, but the callback becomes the popup's OnClose.
  template <class T>
  static engine::SceneObject* ShowPopUpWithCloseCallback(const std::string& name, engine::SceneObject* parent,
                                                         std::function<void()> callback);
  // Each opens its message popup, which the game then fills with `msg`
  // (GameHooks::setMessage); the small one always shows its close button.
  static void ShowMessage(const std::string& msg, bool showCloseButton);
  static void ShowSmallMessage(const std::string& msg);

 private:
  static engine::SceneObject* Instantiate(const std::string& name, engine::SceneObject* parent);
};

template <class T>
engine::SceneObject* UIHelper::ShowPopUpWithCloseCallback(const std::string& name, engine::SceneObject* parent,
                                                          std::function<void()> callback) {
  engine::SceneObject* popup = Instantiate(name, parent);
  if (!popup) return nullptr;
  if (T* component = popup->GetComponent<T>()) component->OnClose = std::move(callback);
  return popup;
}

}  // namespace ZKSDK::UI
