/*
 * Builds the overlay's three layers under one stretched root and stores each in the OverlayUI
 * component on that root. Later children draw over earlier ones, so the caption and the notice box
 * lie above the black layer.
 */
#include "content/overlay.h"

#include "content/ui_kit.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/text_ids.h"
#include "game/screens/overlay_ui.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using ui::Centred;
using ui::Stretched;

// Puts the text on the given object itself, unlike ui::Caption, which takes a parent, a place and
// a size.
engine::Text& Caption(SceneObject& o, const char* text, int fontSize, Color color) {
  return ui::AddText(o, text, fontSize, color);
}

}  // namespace

OverlayUI& BuildOverlay(engine::Runtime& rt, SceneObject& canvas) {
  engine::ConstructionScope scope(rt);
  SceneObject& root = Stretched(rt, canvas, "OverlayUI");
  OverlayUI& overlay = root.AddComponent<OverlayUI>();

  auto& black = Stretched(rt, root, "ImgBlack").AddComponent<engine::Image>();
  black.SetColor(Color(0, 0, 0, 0.7f));
  // Only the image is switched off here and its object stays active, whereas the caption and the
  // notice are hidden through SetActive. Showing each one needs the matching switch.
  black.SetEnabled(false);
  overlay.imgBlack = black;

  SceneObject& loading = Centred(rt, root, "TextLoading", {0, 0}, {800, 120});
  overlay.textLoading = Caption(loading, text_id::kLoadingOverlay, 64, Color::White());
  loading.SetActive(false);

  SceneObject& notify = Centred(rt, root, "ObjNotify", {0, 0}, {860, 520});
  notify.AddComponent<engine::Image>().SetColor(Color::Bytes(250, 246, 236));
  overlay.objNotify = notify;
  SceneObject& notifyText = Centred(rt, notify, "TextNotify", {0, 60}, {780, 300});
  overlay.textNotify = Caption(notifyText, nullptr, 44, Color::Black());
  // The box reaches down to -260 and the button spans -225 to -115, which leaves 35 units below it
  // and 25 up to the text area's lower edge at -90.
  SceneObject& close = Centred(rt, notify, "BtnClose", {0, -170}, {320, 110});
  close.AddComponent<engine::Image>().SetColor(Color::Bytes(76, 175, 80));
  overlay.btnClose = close.AddComponent<engine::Button>();
  Caption(Stretched(rt, close, "Text"), text_id::kOk, 48, Color::White());
  notify.SetActive(false);
  return overlay;
}

}  // namespace content
