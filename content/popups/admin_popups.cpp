#include "content/popups/admin_popups.h"

#include <string>

#include "content/names/admin_names.h"
#include "content/ui_kit.h"
#include "content/ui_style.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui/popup_names.h"
#include "game/data/text_ids.h"
#include "game/screens/admin_popup.h"
#include "game/screens/login_content.h"
#include "game/screens/rate_us_popup.h"

namespace content {

namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::Vec2;
using ZKSDK::UI::PopUpAnimate;

constexpr int kTitleFont = 76;
constexpr int kFieldFont = 48;
constexpr Vec2 kAdminWindow{860.0f, 900.0f};
constexpr Vec2 kActionSize{520.0f, 120.0f};
constexpr float kCloseSide = 110.0f;
// Below the title: the part of the window the login panel covers.
constexpr float kBodyHeight = 700.0f;
constexpr engine::Color kFieldFace = engine::Color::White();
// The admin toggle's box, a shade off the paper so it reads as a box.
constexpr engine::Color kToggleBox = engine::Color::Bytes(222, 214, 198);
constexpr engine::Color kHint = engine::Color::Bytes(150, 140, 130);

engine::Button& ActionButton(Runtime& rt, SceneObject& parent, const char* name, float y, const char* label,
                             const engine::Color& color) {
  return ui::WideButton(rt, ui::Centred(rt, parent, name, {0, y}, kActionSize), label, color);
}

// A one-line field that shows a star per typed character; the placeholder
// says what goes in while it is empty.
engine::InputField& PasswordField(Runtime& rt, SceneObject& parent, Vec2 at) {
  SceneObject& o = ui::Centred(rt, parent, names::admin::kPassword, at, {620, 120});
  ui::AddImage(o, ui::sprite::kPanel, kFieldFace, true);
  auto& field = o.AddComponent<engine::InputField>();
  field.SetContentType(engine::InputContentType::Password);
  engine::Text& hint = ui::Caption(rt, o, "Placeholder", {0, 0}, {560, 100}, text_id::kPassword, kFieldFont, kHint);
  hint.SetAlignment(engine::TextAlignment::MiddleLeft);
  engine::Text& text = ui::Caption(rt, o, "Text", {0, 0}, {560, 100}, nullptr, kFieldFont, ui::palette::kInk);
  text.SetAlignment(engine::TextAlignment::MiddleLeft);
  field.SetPlaceholder(&hint);
  field.SetTextComponent(&text);
  return field;
}

// The admin toggle: a box that holds a tick while it is on, and its caption.
engine::Toggle& AdminToggle(Runtime& rt, SceneObject& parent, Vec2 at) {
  SceneObject& o = ui::Centred(rt, parent, names::admin::kIsAdmin, at, {110, 110});
  ui::AddImage(o, ui::sprite::kPanel, kToggleBox, true);
  auto& toggle = o.AddComponent<engine::Toggle>();
  engine::Image& tick =
      ui::AddImage(ui::Centred(rt, o, "Check", {0, 0}, {90, 90}), ui::sprite::kIconCheck, ui::palette::kPaper, false);
  toggle.SetCheckGraphic(&tick);
  toggle.SetIsOnWithoutNotify(false);
  ui::Caption(rt, parent, "TgIsAdminCaption", {at.x + 250, at.y}, {360, 80}, text_id::kAdminMode, kFieldFont,
              ui::palette::kInk)
      .SetAlignment(engine::TextAlignment::MiddleLeft);
  return toggle;
}

LoginContent& BuildLogin(Runtime& rt, SceneObject& window) {
  // Opaque and touchable: until the login hides it, nothing under it shows or
  // takes a tap.
  SceneObject& panel =
      ui::Element(rt, window, "LoginContent", ui::kBottomCentre, {0, 0}, {kAdminWindow.x, kBodyHeight});
  ui::AddImage(panel, nullptr, ui::palette::kDialogPanel, true);
  auto& login = panel.AddComponent<LoginContent>();
  ui::Caption(rt, panel, "Prompt", {0, 230}, {760, 80}, text_id::kAdminPrompt, kFieldFont, ui::palette::kInk);
  login.ifPassword = &PasswordField(rt, panel, {0, 110});
  // Between the field and the buttons, in the refusing red.
  login.textMessage = &ui::Caption(rt, panel, "TextMessage", {0, 20}, {760, 56}, nullptr, ui::font::kDialogButton,
                                   ui::palette::kReject);
  login.btnLogin = &ActionButton(rt, panel, names::admin::kLogin, -90, text_id::kLogin, ui::palette::kAccept);
  login.btnVideo = &ActionButton(rt, panel, names::admin::kVideo, -240, text_id::kAdminVideo, ui::palette::kIce);
  return login;
}

SceneObject& BuildAdminPopup(Runtime& rt, SceneObject* parent) {
  ui::Dialog d = ui::MakeDialog(rt, parent, POPUP_NAME::Admin, kAdminWindow);
  auto& popup = ui::AddPopup<AdminPopup>(d, PopUpAnimate::SCALEDOWN);
  ui::Caption(rt, d.window, "Title", {0, 350}, {700, 110}, text_id::kAdmin, kTitleFont, ui::palette::kInk);

  // The admin content, drawn first so that the login panel covers it.
  popup.tgIsAdmin = &AdminToggle(rt, d.window, {-200, 120});
  popup.btnLogin = &ActionButton(rt, d.window, names::admin::kAdminLogin, -120, text_id::kLogin, ui::palette::kAccept);
  popup.loginContent = &BuildLogin(rt, d.window);

  // Over everything, so the popup can be left with or without the password.
  SceneObject& close =
      ui::Element(rt, d.window, names::admin::kClose, ui::kTopRight, {-20, -20}, {kCloseSide, kCloseSide});
  popup.btnClose = &ui::RoundButton(rt, close, kCloseSide, ui::palette::kReject, ui::sprite::kIconClose);
  return d.root;
}

SceneObject& BuildRateUsPopup(Runtime& rt, SceneObject* parent) {
  ui::Dialog d = ui::MakeDialog(rt, parent, CONFIG_POPUP::RATEUS, {860, 760});
  auto& popup = d.root.AddComponent<RateUsPopup>();
  ui::Caption(rt, d.window, "Title", {0, 250}, {780, 110}, text_id::kRateTitle, 64, ui::palette::kInk);
  for (int i = 0; i < 5; ++i) {
    ui::AddImage(ui::Centred(rt, d.window, "Star", {static_cast<float>(i - 2) * 140.0f, 90}, {120, 120}),
                 ui::sprite::kIconStar, ui::palette::kPaper, false);
  }
  popup.btnRateFive =
      &ActionButton(rt, d.window, names::rate_us::kRateFive, -100, text_id::kRateFive, ui::palette::kAccept);
  popup.btnRateOther =
      &ActionButton(rt, d.window, names::rate_us::kRateOther, -250, text_id::kRateLater, ui::palette::kIce);
  return d.root;
}

}  // namespace

void RegisterAdminPopups(Runtime& runtime) {
  engine::Resources& resources = runtime.resources();
  resources.Register(PopupPath(POPUP_NAME::Admin), BuildAdminPopup);
  resources.Register(PopupPath(CONFIG_POPUP::RATEUS), BuildRateUsPopup);
}

}  // namespace content
