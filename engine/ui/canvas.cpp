/*
 * Keeps an overlay root canvas the size of the screen and placed so that its world x and y equal
 * screen pixels. Setters that affect this store the value, zero placedAt_ and call
 * RefreshPlacement, so a change takes effect at once. RefreshPlacement returns early while the
 * placement stamp and the screen size still match; otherwise it gets the scale from scaleFactor
 * and writes the rectangle and transform. Enabling places the canvas before registering it with
 * UiSystem.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

// Switching to WorldSpace only clears the stamp: the transform keeps the placement it last had as
// an overlay until a caller moves it.
void Canvas::SetRenderMode(CanvasRenderMode mode) {
  renderMode_ = mode;
  placedAt_ = 0;
  RefreshPlacement();
}

void Canvas::SetScaleMode(CanvasScaleMode mode) {
  scaleMode_ = mode;
  placedAt_ = 0;
  RefreshPlacement();
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
  // Written as a negated test so that NaN, which fails each comparison, is refused too.
  if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
    log::Warning(Str("Canvas '", sceneObject().name(), "': reference resolution ", resolution.x, " x ", resolution.y,
                     " refused; it must be positive"));
    return;
  }
  referenceResolution_ = resolution;
  placedAt_ = 0;
  RefreshPlacement();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = std::isnan(match) ? 0.0f : std::fmin(1.0f, std::fmax(0.0f, match));
  placedAt_ = 0;
  RefreshPlacement();
}

void Canvas::SetConstantScaleFactor(float scale) {
  if (!(scale > 0.0f)) {
    log::Warning(Str("Canvas '", sceneObject().name(), "': scale factor ", scale, " refused; it must be positive"));
    return;
  }
  constantScale_ = scale;
  placedAt_ = 0;
  RefreshPlacement();
}

float Canvas::scaleFactor() const {
  if (renderMode_ == CanvasRenderMode::WorldSpace) return 1.0f;
  if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return constantScale_;
  const DeviceFacts& device = runtime().device();
  if (device.screenWidth <= 0 || device.screenHeight <= 0) {
    // Warns once per run of empty sizes; a usable size clears the flag, so a later empty one warns
    // again.
    if (!warnedScreen_) {
      log::Warning(Str("Canvas '", sceneObject().name(), "': screen size ", device.screenWidth, " x ",
                       device.screenHeight, " is empty; scaling by 1"));
      warnedScreen_ = true;
    }
    return 1.0f;
  }
  warnedScreen_ = false;
  // Blending the logarithms makes opposite changes cancel: half the reference width (-1) and twice
  // its height (+1) at match 0.5 sum to 0, a scale of 1.
  const float logWidth = std::log2(static_cast<float>(device.screenWidth) / referenceResolution_.x);
  const float logHeight = std::log2(static_cast<float>(device.screenHeight) / referenceResolution_.y);
  return std::exp2((1.0f - match_) * logWidth + match_ * logHeight);
}

bool Canvas::isRootCanvas() const {
  // Starts at the parent, since a search from this object would find this canvas itself.
  const Transform* parent = transform().parent();
  return parent == nullptr || parent->sceneObject().GetComponentInParent<Canvas>() == nullptr;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(sceneObject()); }

Vec2 Canvas::WorldToScreen(const Vec3& world) const {
  if (renderMode_ != CanvasRenderMode::ScreenOverlay) {
    log::Warning(Str("Canvas '", sceneObject().name(), "': a world-space canvas has no screen mapping"));
  }
  return {world.x, world.y};
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  if (renderMode_ != CanvasRenderMode::ScreenOverlay) {
    log::Warning(Str("Canvas '", sceneObject().name(), "': a world-space canvas has no screen mapping"));
  }
  return {screen.x, screen.y, 0.0f};
}

void Canvas::RefreshPlacement() {
  // A cleared stamp makes the canvas place itself afresh if it later becomes an overlay root
  // again.
  if (renderMode_ != CanvasRenderMode::ScreenOverlay || !isRootCanvas()) {
    placedAt_ = 0;
    return;
  }
  const DeviceFacts& device = runtime().device();
  Transform& t = transform();
  // Placed for this screen already, and nothing has moved the canvas, its
  // rectangle or what it hangs under since: placing it again would store the
  // very values it holds.
  if (placedAt_ != 0 && placedOn_ == std::pair{device.screenWidth, device.screenHeight} &&
      t.UnchangedSince(placedAt_)) {
    return;
  }
  const float scale = scaleFactor();
  const float width = static_cast<float>(std::max(device.screenWidth, 0));
  const float height = static_cast<float>(std::max(device.screenHeight, 0));

  RectTransform& rt = rectTransform();
  // With both anchors at one point the size is the size delta alone: a 2160 x 3840 screen at scale
  // 2 gives 1080 x 1920 units.
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta({width / scale, height / scale});

  // World placement, whatever plain objects the canvas hangs under.
  t.SetPosition({width * 0.5f, height * 0.5f, 0.0f});
  t.SetRotation(Quat::Identity());
  const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::One();
  // Cancels the parent's scale: a wanted 3 under a parent of 2 is stored as 1.5. A zero parent
  // axis leaves the value undivided.
  auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
  t.SetLocalScale({div(scale, parentScale.x), div(scale, parentScale.y), div(scale, parentScale.z)});
  // Taken after the writes above, which would otherwise count as later changes and defeat the
  // early return.
  placedAt_ = t.PlacementNow();
  placedOn_ = {device.screenWidth, device.screenHeight};
}

void Canvas::OnCreated() { RectTransform::Of(sceneObject()); }

void Canvas::OnEnabled() {
  RefreshPlacement();
  UiSystem::Of(runtime()).RegisterCanvas(*this);
}

void Canvas::OnDisabled() {
  if (UiSystem* ui = runtime().FindSystem<UiSystem>()) ui->UnregisterCanvas(*this);
}

}  // namespace engine
