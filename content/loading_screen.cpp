/*
 * Builds the loading screen's object tree in code and returns its panel component. The panel sits
 * on one object and the picture on a separate canvas, stacked from the back: backdrop, logo,
 * caption, then the bar's groove with the fill inside it. The two halves are joined only at the
 * end, by the panel's pointers to the canvas and the fill image.
 */
#include "content/loading_screen.h"

#include "content/title_logo.h"
#include "content/ui_kit.h"
#include "content/ui_style.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/text_ids.h"
#include "game/screens/loading_panel.h"

namespace content {

namespace {

constexpr engine::Vec2 kTitleAt{0.0f, 300.0f};
constexpr float kTitleWidth = 960.0f;
constexpr engine::Vec2 kBarAt{0.0f, -120.0f};
constexpr engine::Vec2 kCaptionAt{0.0f, -40.0f};
constexpr engine::Vec2 kCaptionSize{760.0f, 80.0f};

}  // namespace

LoadingPanel& BuildLoadingScreen(engine::Runtime& rt) {
  engine::ConstructionScope scope(rt);
  engine::SceneObject& holder = rt.CreateObject("LoadingPanel");
  auto& panel = holder.AddComponent<LoadingPanel>();

  engine::SceneObject& canvas = ui::ScreenCanvas(rt, "LoadingCanvas", ui::order::kLoading);
  canvas.KeepAcrossScenes();
  // The whole screen, not only the safe area: nothing of the scene behind
  // shows, and no touch reaches it.
  engine::SceneObject& backdrop = ui::Stretched(rt, canvas, "Backdrop");
  ui::AddImage(backdrop, nullptr, ui::palette::kLoadingBackdrop, true);
  engine::SceneObject& safe = ui::SafePanel(rt, canvas);
  BuildTitleLogo(rt, safe, ui::kCentre, kTitleAt, kTitleWidth);
  ui::Caption(rt, safe, "Caption", kCaptionAt, kCaptionSize, text_id::kLoading, ui::font::kCaption,
              ui::palette::kPaper);

  engine::SceneObject& groove = ui::Centred(rt, safe, "ProgressBar", kBarAt, ui::size::kLoadingBar);
  ui::AddImage(groove, ui::sprite::kPlate, ui::palette::kBarGroove, false);
  const float inset = ui::size::kBarInset;
  // The inset comes off twice, once per side, so the centred fill leaves an even margin of groove:
  // an inset of 5 makes it 10 narrower and 10 lower.
  engine::SceneObject& fillObject = ui::Centred(
      rt, groove, "Fill", {0, 0}, {ui::size::kLoadingBar.x - 2 * inset, ui::size::kLoadingBar.y - 2 * inset});
  engine::Image& fill = ui::AddImage(fillObject, nullptr, ui::palette::kBarFill, false);
  // The fill keeps its full size; progress is the share of its width drawn, 0 being an empty bar.
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0.0f);

  panel.canvas = &canvas;
  panel.progressbar = &fill;
  return panel;
}

}  // namespace content
