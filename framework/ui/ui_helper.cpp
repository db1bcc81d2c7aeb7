/*
 * Turns a popup name into an object under a container. The openers here share one private step
 * that picks the container and builds the template, and its null result stops whatever was to
 * follow. The message openers send their text through the game's hook only after that step has
 * succeeded.
 */
#include "framework/ui/ui_helper.h"

#include "engine/core/log.h"
#include "framework/game_hooks.h"
#include "framework/ui/popup_names.h"

namespace ZKSDK::UI {

namespace {
// The one place the static helper reaches the run.
engine::Runtime& Rt() { return engine::Runtime::Get(); }
}  // namespace

engine::SceneObject* UIHelper::Instantiate(const std::string& name, engine::SceneObject* parent) {
  engine::Runtime& rt = Rt();
  if (!parent) parent = rt.FindObject(kPopupContainer);
  if (!parent) {
    engine::log::Warning(
        engine::Str("UIHelper: no '", kPopupContainer, "' container in this scene; popup '", name, "' not shown"));
    return nullptr;
  }
  // An unknown template is logged by the resource store.
  return rt.resources().Instantiate(PopupPath(name), parent);
}

engine::SceneObject* UIHelper::ShowPopUp(const std::string& name, engine::SceneObject* parent,
                                         const std::function<void()>& callback) {
  engine::SceneObject* popup = Instantiate(name, parent);
  if (popup && callback) callback();
  return popup;
}

void UIHelper::ShowMessage(const std::string& msg, bool showCloseButton) {
  if (!ShowPopUp(CONFIG_POPUP::Message_Popup)) return;
  GameHooks::Of(Rt()).setMessage(msg, showCloseButton);
}

void UIHelper::ShowSmallMessage(const std::string& msg) {
  // Capturing msg by reference relies on ShowPopUp running the callback before it returns; a
  // callback kept for later would need its own copy.
  ShowPopUp(CONFIG_POPUP::SMALLMESSAGEPOPUP, nullptr, [&msg] { GameHooks::Of(Rt()).setMessage(msg, true); });
}

}  // namespace ZKSDK::UI
