/*
 * Builds interface pieces in layers: elements place a child in its parent, images and texts add a
 * component to it, and buttons and dialogs combine the two. The helpers return references to what
 * they made, so callers can go on adding to it. Components go on objects the caller supplies or
 * the helper creates, and children are added from back to front.
 */
#include "content/ui_kit.h"

#include <string>

#include "content/ui_style.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::ui {

// The size delta equals the element's real size only while the anchor's min and max coincide, as
// in the corner, edge and centre presets. With kStretch the same value would be added to the
// parent's size instead.
engine::SceneObject& Element(engine::Runtime& rt, engine::SceneObject& parent, std::string_view name,
                             const Anchor& anchor, engine::Vec2 position, engine::Vec2 size) {
  engine::SceneObject& o = rt.CreateObject(std::string(name), &parent);
  engine::RectTransform& r = engine::RectTransform::Of(o);
  r.SetAnchors(anchor.min, anchor.max);
  r.SetPivot(anchor.pivot);
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(position);
  return o;
}

engine::SceneObject& Centred(engine::Runtime& rt, engine::SceneObject& parent, std::string_view name,
                             engine::Vec2 position, engine::Vec2 size) {
  return Element(rt, parent, name, kCentre, position, size);
}

// Anchors on the parent's opposite corners with a zero size delta make the rectangle equal to the
// parent's, and it follows when the parent is resized.
engine::SceneObject& Stretched(engine::Runtime& rt, engine::SceneObject* parent, std::string_view name) {
  engine::SceneObject& o = rt.CreateObject(std::string(name), parent);
  engine::RectTransform& r = engine::RectTransform::Of(o);
  r.SetAnchors(kStretch.min, kStretch.max);
  r.SetPivot(kStretch.pivot);
  r.SetSizeDelta({0, 0});
  return o;
}

// Without a sprite the call to SetSprite is left out altogether, and the colour alone fills the
// rectangle.
engine::Image& AddImage(engine::SceneObject& o, const char* sprite, const engine::Color& color, bool touchable) {
  auto& image = o.AddComponent<engine::Image>();
  if (sprite) image.SetSprite(sprite);
  image.SetColor(color);
  image.SetRaycastTarget(touchable);
  return image;
}

engine::Text& AddText(engine::SceneObject& o, const char* textId, int fontSize, const engine::Color& color) {
  auto& t = o.AddComponent<engine::Text>();
  if (textId) t.SetTextId(textId);
  t.SetFontSize(fontSize);
  t.SetColor(color);
  return t;
}

// The text's box is the whole parent, so a label needs no size of its own, unlike Caption, which
// takes a position and a size.
engine::Text& Label(engine::Runtime& rt, engine::SceneObject& parent, std::string_view name, const char* textId,
                    int fontSize, const engine::Color& color) {
  return AddText(Stretched(rt, parent, name), textId, fontSize, color);
}

engine::Text& Caption(engine::Runtime& rt, engine::SceneObject& parent, std::string_view name, engine::Vec2 position,
                      engine::Vec2 size, const char* textId, int fontSize, const engine::Color& color) {
  return AddText(Centred(rt, parent, name, position, size), textId, fontSize, color);
}

engine::SceneObject& ScreenCanvas(engine::Runtime& rt, std::string_view name, int sortOrder) {
  engine::SceneObject& o = rt.CreateObject(std::string(name));
  auto& canvas = o.AddComponent<engine::Canvas>(engine::CanvasRenderMode::ScreenOverlay);
  FitToScreen(canvas, rt.device());
  canvas.SetSortOrder(sortOrder);
  return o;
}

// No anchors are set here, since FitToSafeArea takes charge of the panel's rectangle.
engine::SceneObject& SafePanel(engine::Runtime& rt, engine::SceneObject& canvas) {
  engine::SceneObject& panel = rt.CreateObject("SafeArea", &canvas);
  FitToSafeArea(panel);
  return panel;
}

// `side` must match the size already given to `o`: it isn't read back from the object, and the
// face and icon are computed from it. It also has to exceed twice the rim, or the face would have
// no area left.
engine::Button& RoundButton(engine::Runtime& rt, engine::SceneObject& o, float side, const engine::Color& rim,
                            const char* icon) {
  AddImage(o, sprite::kRoundButton, rim, true);
  auto& button = o.AddComponent<engine::Button>();
  const float face = side - 2 * size::kRim;
  // Face and icon don't take touches, so a press on them still lands on the disc that shares its
  // object with the button.
  AddImage(Centred(rt, o, "Face", {0, 0}, {face, face}), sprite::kRoundButton, palette::kButtonFace, false);
  const float iconSide = side * size::kIconShare;
  AddImage(Centred(rt, o, "Icon", {0, 0}, {iconSide, iconSide}), icon, palette::kPaper, false);
  return button;
}

engine::Button& WideButton(engine::Runtime& rt, engine::SceneObject& o, const char* label, const engine::Color& color) {
  AddImage(o, sprite::kPanel, color, true);
  auto& button = o.AddComponent<engine::Button>();
  Label(rt, o, "Label", label, font::kButtonLabel, palette::kPaper);
  return button;
}

// The background is created before the safe area, which puts the window in front of it. The root
// spans the whole screen, so the dimming also covers the margins that the safe area leaves out.
Dialog MakeDialog(engine::Runtime& rt, engine::SceneObject* parent, std::string_view name, engine::Vec2 windowSize) {
  engine::SceneObject& root = Stretched(rt, parent, name);
  engine::Image& background = AddImage(Stretched(rt, root, "BackGround"), nullptr, palette::kDim, true);
  // The window keeps clear of notches; the background reaches the edges.
  engine::SceneObject& window = Centred(rt, SafePanel(rt, root), "Window", {0, 0}, windowSize);
  // Touchable as well, so a press on the window's empty parts stops there and doesn't fall through
  // to the background.
  AddImage(window, nullptr, palette::kDialogPanel, true);
  return {root, background, window};
}

engine::Button& DialogButton(engine::Runtime& rt, engine::SceneObject& window, std::string_view name,
                             engine::Vec2 position, engine::Vec2 size, const char* label, const engine::Color& color,
                             const char* badge) {
  engine::SceneObject& o = Centred(rt, window, name, position, size);
  AddImage(o, nullptr, color, true);
  auto& button = o.AddComponent<engine::Button>();
  // With no badge the caption's box is the full button, which centres the label on it.
  if (!badge) {
    Caption(rt, o, "Text", {0, 0}, size, label, font::kDialogButton, palette::kPaper);
    return button;
  }
  constexpr engine::Vec2 kBadge{100, 70};
  constexpr float kInset = 20.0f;
  AddImage(Element(rt, o, "Badge", kLeftMiddle, {kInset, 0}, kBadge), badge, palette::kPaper, false);
  // The width used up on the left: 20 inset, 100 badge and 10 gap make 130.
  const float taken = kInset + kBadge.x + kInset / 2;
  // Moving the box right by half of the taken width centres it in what remains. On a button 400
  // wide it is 250 wide and 65 right of centre, running from 140 to 390 while the badge ends at
  // 120. The button must be wider than 150 for the label to have any room.
  Caption(rt, o, "Text", {taken / 2, 0}, {size.x - taken - kInset, size.y}, label, font::kDialogButton,
          palette::kPaper);
  return button;
}

}  // namespace content::ui
