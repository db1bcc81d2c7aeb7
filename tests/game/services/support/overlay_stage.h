#pragma once

#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screens/overlay_ui.h"

namespace game_testing {

inline void Stretch(engine::SceneObject& o) {
  engine::RectTransform& r = engine::RectTransform::Of(o);
  r.SetAnchors({0, 0}, {1, 1});
  r.SetSizeDelta({0, 0});
}

// A scene's overlay wired the way its layout wires it, hidden, on a screen
// canvas: the black layer, the loading caption, and the notice box with its
// text and its close button at the screen's centre.
inline OverlayUI& PlaceOverlay(engine::Runtime& rt) {
  engine::ConstructionScope scope(rt);
  engine::SceneObject& canvas = rt.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::SceneObject& root = rt.CreateObject("OverlayUI", &canvas);
  Stretch(root);
  OverlayUI& overlay = root.AddComponent<OverlayUI>();
  engine::SceneObject& black = rt.CreateObject("ImgBlack", &root);
  Stretch(black);
  overlay.imgBlack = black.AddComponent<engine::Image>();
  overlay.imgBlack->SetEnabled(false);
  engine::SceneObject& loading = rt.CreateObject("TextLoading", &root);
  overlay.textLoading = loading.AddComponent<engine::Text>();
  loading.SetActive(false);
  engine::SceneObject& notify = rt.CreateObject("ObjNotify", &root);
  engine::RectTransform::Of(notify);
  overlay.objNotify = notify;
  overlay.textNotify = rt.CreateObject("TextNotify", &notify).AddComponent<engine::Text>();
  engine::SceneObject& close = rt.CreateObject("BtnClose", &notify);
  close.AddComponent<engine::Image>();
  overlay.btnClose = close.AddComponent<engine::Button>();
  notify.SetActive(false);
  return overlay;
}

}  // namespace game_testing
