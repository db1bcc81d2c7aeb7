/*
 * Derives a canvas's scaling rule and a panel's anchors from the device facts passed in, keeping
 * no state between calls.
 */
#include "content/ui_style.h"


#include "engine/core/device_facts.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace content::ui {

void FitToScreen(engine::Canvas& canvas, const engine::DeviceFacts& device) {
  canvas.SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
  canvas.SetReferenceResolution(kReferenceResolution);
  // 1080 x 2400 gives 2.22, above the reference's 1.78, so width is matched; 1536 x 2048 gives
  // 1.33, so height is. A zero size is ruled out before the division and matches height.
  const bool tall = device.screenWidth > 0 && device.screenHeight > 0 &&
                    static_cast<float>(device.screenHeight) / static_cast<float>(device.screenWidth) >=
                        kReferenceResolution.y / kReferenceResolution.x;
  canvas.SetMatchWidthOrHeight(tall ? 0.0f : 1.0f);
}

void AnchorToSafeArea(engine::RectTransform& panel, const engine::DeviceFacts& device) {
  panel.SetAnchors({0, 0}, {1, 1});
  panel.SetSizeDelta({0, 0});
  panel.SetAnchoredPosition({0, 0});
  const engine::Rect safe = device.safeArea;
  const float w = static_cast<float>(device.screenWidth);
  const float h = static_cast<float>(device.screenHeight);
  const bool fits = w > 0 && h > 0 && safe.width > 0 && safe.height > 0 && safe.x >= 0 && safe.y >= 0 &&
                    safe.xMax() <= w && safe.yMax() <= h;
  if (!fits) {
    engine::log::Warning(engine::Str("UI: safe area (", safe.x, ", ", safe.y, ", ", safe.width, " x ", safe.height,
                                     ") does not fit the ", device.screenWidth, " x ", device.screenHeight,
                                     " screen; using the whole screen"));
    return;
  }
  // Anchors are fractions of the parent: on a 1000 x 2000 screen, a safe area from y 100 to 1900
  // gives 0.05 and 0.95.
  panel.SetAnchors({safe.x / w, safe.y / h}, {safe.xMax() / w, safe.yMax() / h});
}

}  // namespace content::ui
