/*
 * Fits a UI rectangle to the device's safe area, or shifts scrolling content down by the top
 * margin instead. Creation and each frame both run Refresh, which acts only once a canvas is found
 * and the area differs from the last one applied. Areas are in screen units with y growing upward;
 * anchors are fractions of the screen, and the distance helpers scale to the enclosing canvas's
 * reference height.
 */
#include "framework/ui/safe_area.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

struct Screen {
  float width;
  float height;
};

Screen ScreenOf(const engine::DeviceFacts& device) {
  return {static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)};
}

// Demands positive sizes as well as bounds, so the anchor divisions below never see a zero-sized
// screen.
bool Inside(const engine::Rect& area, const Screen& screen) {
  return screen.width > 0 && screen.height > 0 && area.width > 0 && area.height > 0 && area.x >= 0 && area.y >= 0 &&
         area.xMax() <= screen.width && area.yMax() <= screen.height;
}

// The reference height of the canvas enclosing `source`, or 0 outside one.
float ReferenceHeightAround(const engine::Component& source) {
  const engine::Canvas* canvas = source.sceneObject().GetComponentInParent<engine::Canvas>();
  return canvas ? canvas->referenceResolution().y : 0.0f;
}

}  // namespace

engine::Rect SafeArea::GetSafeArea() const {
  const engine::DeviceFacts& device = runtime().device();
  const Screen screen = ScreenOf(device);
  if (device.mobilePlatform) return device.safeArea;
  return {0, 0, screen.width, screen.height};
}

engine::Rect SafeArea::GetSafeAreaEditor() {
  const Screen screen = ScreenOf(engine::Runtime::Get().device());
  // Trims a twentieth of the height at each end: a 2000 high screen gives y 100 and height 1800.
  return {0, screen.height * 0.05f, screen.width, screen.height * 0.9f};
}

float SafeArea::GetTopDistance(const engine::Component& source) {
  const engine::DeviceFacts& device = source.runtime().device();
  const Screen screen = ScreenOf(device);
  if (!device.mobilePlatform || screen.height <= 0) return 0.0f;
  // With a 2400 high screen, a safe area ending at 2280 and a reference height of 1920, the gap of
  // 120 becomes 96 canvas units. Outside a canvas the result is 0.
  return (screen.height - device.safeArea.yMax()) * ReferenceHeightAround(source) / screen.height;
}

float SafeArea::GetBottomDistance(const engine::Component& source) {
  const engine::DeviceFacts& device = source.runtime().device();
  const Screen screen = ScreenOf(device);
  if (!device.mobilePlatform || screen.height <= 0) return 0.0f;
  return device.safeArea.y * ReferenceHeightAround(source) / screen.height;
}

void SafeArea::OnCreated() {
  _safeAreaRect = &engine::RectTransform::Of(sceneObject());
  _canvasArena = sceneObject().GetComponentInParent<engine::Canvas>();
  Refresh();
}

void SafeArea::OnFrame() { Refresh(); }

void SafeArea::Refresh() {
  // The object may come under a canvas only after its creation, so the lookup is repeated until it
  // succeeds.
  if (!_canvasArena) _canvasArena = sceneObject().GetComponentInParent<engine::Canvas>();
  if (!_canvasArena) return;
  const engine::Rect area = GetSafeArea();
  if (area == _lastSafeArea) return;
  engine::log::Info(engine::Str("SafeArea: ", sceneObject().name(), " fits (", area.x, ", ", area.y, ", ", area.width,
                                " x ", area.height, ")"));
  // Stored before it is applied, so an area that does not fit is warned about once, not on every
  // frame.
  _lastSafeArea = area;
  UpdateSizeToSafeArea(area);
}

void SafeArea::UpdateSizeToSafeArea(const engine::Rect& safeArea) {
  if (isScrollingContent) {
    // The shift is relative, so a second run would push the children down again. Later area
    // changes and children added afterwards therefore get no shift.
    if (_isUpdatedScrolling) return;
    _isUpdatedScrolling = true;
    const float down = GetTopDistance(*this);
    for (engine::Transform* child : sceneObject().transform().children()) {
      engine::RectTransform& r = engine::RectTransform::Of(child->sceneObject());
      const engine::Vec2 at = r.anchoredPosition();
      r.SetAnchoredPosition({at.x, at.y - down});
    }
    return;
  }
  engine::RectTransform* rect = _safeAreaRect.get();
  if (!rect) return;
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 0});
  const Screen screen = ScreenOf(runtime().device());
  if (!Inside(safeArea, screen)) {
    engine::log::Warning(engine::Str("SafeArea: (", safeArea.x, ", ", safeArea.y, ", ", safeArea.width, " x ",
                                     safeArea.height, ") does not fit the ", screen.width, " x ", screen.height,
                                     " screen; using the whole screen"));
    rect->SetAnchors({0, 0}, {1, 1});
    return;
  }
  // On a 1080 x 2400 screen, an area at (0, 60) sized 1080 x 2220 gives anchors (0, 0.025) and (1,
  // 0.95).
  rect->SetAnchors({safeArea.x / screen.width, safeArea.y / screen.height},
                   {safeArea.xMax() / screen.width, safeArea.yMax() / screen.height});
}
