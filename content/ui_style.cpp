/*
 * Applies the layout rules shared by screen canvases: scaling against the portrait reference and
 * fitting a panel to the safe area.
 */
#include "content/ui_style.h"

#include "engine/core/device_facts.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "framework/ui/safe_area.h"

namespace content::ui {

void FitToScreen(engine::Canvas& canvas, const engine::DeviceFacts& device) {
  canvas.SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
  canvas.SetReferenceResolution(kReferenceResolution);
  // 1080 x 2400 gives 2.22 against the reference's 1.78, so width is matched; a zero size skips
  // the division and matches height.
  const bool tall = device.screenWidth > 0 && device.screenHeight > 0 &&
                    static_cast<float>(device.screenHeight) / static_cast<float>(device.screenWidth) >=
                        kReferenceResolution.y / kReferenceResolution.x;
  canvas.SetMatchWidthOrHeight(tall ? 0.0f : 1.0f);
}

void FitToSafeArea(engine::SceneObject& panel) { panel.AddComponent<SafeArea>(); }

}  // namespace content::ui
