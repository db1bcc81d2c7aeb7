/*
 * Builds the object trees of four small popups in code and registers each builder with the
 * runtime's resources under its popup path. A builder creates its tree under the given parent,
 * puts the popup's component on it, stores pointers to the texts and buttons in that component's
 * fields, and returns the root. The component works through those pointers, so a control added
 * here without setting its field stays unknown to it.
 */
#include "content/popups/message_popups.h"

#include <string>

#include "content/ui_kit.h"
#include "content/ui_style.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/exit_pop_up.h"
#include "framework/ui/force_update.h"
#include "framework/ui/popup_names.h"
#include "game/data/text_ids.h"
#include "game/screens/message_popup.h"

namespace content {

namespace {

using engine::Color;
using engine::Runtime;
using engine::SceneObject;
using engine::Vec2;
using ZKSDK::UI::PopUpAnimate;

using ui::Caption;
using ui::Dialog;
using ui::DialogButton;
using ui::MakeDialog;
using ui::palette::kInk;
constexpr Color kConfirm = Color::Bytes(96, 176, 88);
constexpr Color kCancel = Color::Bytes(204, 92, 80);

// The message caption gets no text id; its pointer goes to the component instead. In the 560-high
// window the caption spans y -90 to 230 and the button -240 to -130, which leaves 40 units between
// them.
SceneObject& BuildMessagePopup(Runtime& rt, SceneObject* parent) {
  Dialog d = MakeDialog(rt, parent, CONFIG_POPUP::Message_Popup, {900, 560});
  auto& popup = ui::AddPopup<MessagePopup>(d, PopUpAnimate::SCALEUP);
  popup.message = &Caption(rt, d.window, "Message", {0, 70}, {820, 320}, nullptr, 44, kInk);
  popup._closeBtn = &DialogButton(rt, d.window, "CloseButton", {0, -185}, {320, 110}, text_id::kOk, kConfirm);
  return d.root;
}

SceneObject& BuildSmallMessagePopup(Runtime& rt, SceneObject* parent) {
  // No background and a strip that is not a raycast target: play goes on
  // under a small message.
  SceneObject& root = ui::Stretched(rt, parent, CONFIG_POPUP::SMALLMESSAGEPOPUP);
  SceneObject& window = ui::Centred(rt, ui::SafePanel(rt, root), "Window", {0, -520}, {920, 150});
  ui::AddImage(window, nullptr, {0.0f, 0.0f, 0.0f, 0.75f}, false);
  // Added directly, since there is no Dialog here to give to AddPopup; the animation and window
  // must therefore be set by hand. No close button is set, so the popup relies on its AUTO_CLOSE
  // time.
  auto& popup = root.AddComponent<MessagePopup>();
  popup.animate = PopUpAnimate::AUTO_CLOSE;
  popup.autoCloseTime = 2.5f;
  popup.window = &window;
  popup.message = &Caption(rt, window, "Message", {0, 0}, {880, 130}, nullptr, 36, Color::White());
  return root;
}

SceneObject& BuildExitPopUp(Runtime& rt, SceneObject* parent) {
  Dialog d = MakeDialog(rt, parent, CONFIG_POPUP::EXITPOPUP, {860, 480});
  auto& popup = ui::AddPopup<ZKSDK::UI::ExitPopUp>(d, PopUpAnimate::SCALEUP);
  Caption(rt, d.window, "Message", {0, 80}, {780, 200}, text_id::kQuitQuestion, 48, kInk);
  // The colours follow the outcome, not the word: leaving is red and staying is green.
  popup.yesButton = &DialogButton(rt, d.window, "YesButton", {-190, -140}, {300, 110}, text_id::kYes, kCancel);
  popup.noButton = &DialogButton(rt, d.window, "NoButton", {190, -140}, {300, 110}, text_id::kNo, kConfirm);
  return d.root;
}

SceneObject& BuildForceUpdate(Runtime& rt, SceneObject* parent) {
  Dialog d = MakeDialog(rt, parent, CONFIG_POPUP::FORCEUPDATE, {900, 600});
  // Background and window are wired by hand, and no animation is chosen here, so the component
  // keeps its own default.
  auto& popup = d.root.AddComponent<ZKSDK::UI::ForceUpdate>();
  popup.backGround = &d.backGround;
  popup.window = &d.window;
  Caption(rt, d.window, "Message", {0, 90}, {820, 260}, text_id::kUpdateMessage, 44, kInk);
  popup.updateNowBtn =
      &DialogButton(rt, d.window, "UpdateNowButton", {0, -190}, {420, 120}, text_id::kUpdateNow, kConfirm);
  // Hidden in the template; the popup shows it on its first frame.
  SceneObject& closeObject = ui::Centred(rt, d.window, "CloseButton", {390, 240}, {100, 100});
  // Centred at (390, 240) and 100 wide, the button ends 10 units inside the top right corner of
  // the 900 by 600 window.
  engine::Button& close = ui::RoundButton(rt, closeObject, 100, kCancel, ui::sprite::kIconClose);
  closeObject.SetActive(false);
  // The pointer is needed even while the object is inactive, as it is how the popup reaches the
  // button to show it.
  popup.closePopUpBtn = &close;
  return d.root;
}

}  // namespace

// Each path uses the same constant that its builder gives the popup's tree, so the two change
// together.
void RegisterMessagePopups(Runtime& runtime) {
  engine::Resources& resources = runtime.resources();
  resources.Register(PopupPath(CONFIG_POPUP::Message_Popup), BuildMessagePopup);
  resources.Register(PopupPath(CONFIG_POPUP::SMALLMESSAGEPOPUP), BuildSmallMessagePopup);
  resources.Register(PopupPath(CONFIG_POPUP::EXITPOPUP), BuildExitPopUp);
  resources.Register(PopupPath(CONFIG_POPUP::FORCEUPDATE), BuildForceUpdate);
}

}  // namespace content
