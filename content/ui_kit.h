#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/pop_up_animate.h"

namespace engine {
class Button;
class Image;
class Runtime;
class SceneObject;
class Text;
}  // namespace engine

// The pieces every screen builder assembles its layout from: anchored
// elements, images, texts, canvases, buttons and the dimmed dialog most popups
// share. Looks (colours, sizes, sprites) come from ui_style.h; this file only
// builds. Positions and sizes are in canvas units of the portrait reference.
//
//   engine::SceneObject& canvas = ui::ScreenCanvas(rt, "HomeCanvas", ui::order::kHud);
//   engine::SceneObject& safe = ui::SafePanel(rt, canvas);
//   ui::Dialog d = ui::MakeDialog(rt, &popups, "PausePopup", {900, 1100});
//   engine::Button& ok = ui::DialogButton(rt, d.window, "BtnClose", {0, -400}, {320, 110}, text_id::kOk,
//                                         ui::palette::kAccept);
namespace content::ui {

// Where an element hangs in its parent: anchors (0..1 of the parent) and the
// pivot its anchored position is measured to.
struct Anchor {
  engine::Vec2 min;
  engine::Vec2 max;
  engine::Vec2 pivot;
};
inline constexpr Anchor kTopLeft{{0, 1}, {0, 1}, {0, 1}};
inline constexpr Anchor kTopCentre{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor kTopRight{{1, 1}, {1, 1}, {1, 1}};
inline constexpr Anchor kCentre{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchor kLeftMiddle{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
inline constexpr Anchor kBottomLeft{{0, 0}, {0, 0}, {0, 0}};
inline constexpr Anchor kBottomCentre{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor kBottomRight{{1, 0}, {1, 0}, {1, 0}};
inline constexpr Anchor kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}};

// A child of `parent` of a fixed size, placed by `anchor`.
engine::SceneObject& Element(engine::Runtime& rt, engine::SceneObject& parent, std::string_view name,
                             const Anchor& anchor, engine::Vec2 position, engine::Vec2 size);
// A child centred in `parent`, `position` from the centre.
engine::SceneObject& Centred(engine::Runtime& rt, engine::SceneObject& parent, std::string_view name,
                             engine::Vec2 position, engine::Vec2 size);
// A child covering `parent` exactly; with no parent, a root covering the
// screen canvas it is put under later.
engine::SceneObject& Stretched(engine::Runtime& rt, engine::SceneObject* parent, std::string_view name);
inline engine::SceneObject& Stretched(engine::Runtime& rt, engine::SceneObject& parent, std::string_view name) {
  return Stretched(rt, &parent, name);
}

// An image on `o`; `sprite` may be null (a plain coloured rectangle). Only a
// touchable image takes pointers (and so swallows them from what is below).
engine::Image& AddImage(engine::SceneObject& o, const char* sprite, const engine::Color& color, bool touchable);
// Texts are given by their string-table id (game/data/text_ids.h) and so
// written in the language in use; nullptr leaves the text empty, for the
// screen to fill (a number, a caption with values).
engine::Text& AddText(engine::SceneObject& o, const char* textId, int fontSize, const engine::Color& color);
// A text filling a new child of `parent`: a button's label.
engine::Text& Label(engine::Runtime& rt, engine::SceneObject& parent, std::string_view name, const char* textId,
                    int fontSize, const engine::Color& color);
// A centred text element of its own.
engine::Text& Caption(engine::Runtime& rt, engine::SceneObject& parent, std::string_view name, engine::Vec2 position,
                      engine::Vec2 size, const char* textId, int fontSize, const engine::Color& color);

// A screen-space canvas that fits the reference (FitToScreen), drawn in
// `sortOrder` (ui::order).
engine::SceneObject& ScreenCanvas(engine::Runtime& rt, std::string_view name, int sortOrder);
// A panel over the device's safe area inside a screen canvas (or any parent
// covering the screen), kept there by a SafeArea fitter as the area changes.
engine::SceneObject& SafePanel(engine::Runtime& rt, engine::SceneObject& canvas);

// A round button on `o`: a disc in the rim colour, a dark face on it and the
// icon in its own colours on the face. The disc takes the touch.
engine::Button& RoundButton(engine::Runtime& rt, engine::SceneObject& o, float side, const engine::Color& rim,
                            const char* icon);
// A rounded button on `o`, labelled with the text of `label` (an id).
engine::Button& WideButton(engine::Runtime& rt, engine::SceneObject& o, const char* label, const engine::Color& color);

// The root most popups share: a full-screen dimming background (which keeps
// touches from the screen below) and the window panel the popup animates,
// centred in a SafePanel so notches never cover it. The root is named `name`, so the popup can be found by it.
struct Dialog {
  engine::SceneObject& root;
  engine::Image& backGround;
  engine::SceneObject& window;
};
Dialog MakeDialog(engine::Runtime& rt, engine::SceneObject* parent, std::string_view name, engine::Vec2 windowSize);

// The popup component P on a dialog's root, animating its window over its
// dimmed ground the way `animate` says.
template <class P>
P& AddPopup(const Dialog& d, ZKSDK::UI::PopUpAnimate animate) {
  P& popup = d.root.AddComponent<P>();
  popup.animate = animate;
  popup.backGround = &d.backGround;
  popup.window = &d.window;
  return popup;
}

// A flat button placed in a dialog's window, labelled with the text of
// `label` (an id). With a `badge` (a sprite), the badge sits at the left end
// and the label in the rest, so a long label never runs under it.
engine::Button& DialogButton(engine::Runtime& rt, engine::SceneObject& window, std::string_view name,
                             engine::Vec2 position, engine::Vec2 size, const char* label, const engine::Color& color,
                             const char* badge = nullptr);

}  // namespace content::ui
