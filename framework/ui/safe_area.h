#pragma once

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/scene/script_component.h"

namespace engine {
class Canvas;
class Component;
class RectTransform;
}  // namespace engine

// Fits a screen layout to the part of the screen that notches and rounded
// corners leave free. Put it on a rectangle directly under a screen canvas
// (or under a rectangle that fills the canvas): it stretches the rectangle
// over exactly the safe area, and does so again whenever the safe area
// changes (a rotated or resized screen). Backgrounds that should reach the
// edges stay outside it.
//
// With isScrollingContent set it leaves its own rectangle alone and instead
// moves each direct child down, once, by the height of the top inset: content
// that scrolls should start below the notch but may scroll under it.
//
// Desktops have no notch: there the safe area is the whole screen, unless the
// device facts describe a phone (DeviceFacts::mobilePlatform, as the game's
// --notch option sets them).
class SafeArea : public engine::ScriptComponent {
 public:
  bool isScrollingContent = false;

  // In screen pixels, origin bottom-left: the device's safe area on a phone,
  // the whole screen elsewhere.
  engine::Rect GetSafeArea() const;
  // Applies `safeArea` (screen pixels) to the rectangle, or to its children
  // when the content scrolls (see above).
  void UpdateSizeToSafeArea(const engine::Rect& safeArea);

  // The top inset in canvas units of the canvas enclosing `source` (0 off a
  // phone or outside a canvas).
  static float GetTopDistance(const engine::Component& source);
  // The bottom inset in canvas units of the canvas enclosing `source`.
  static float GetBottomDistance(const engine::Component& source);
  // A made-up phone safe area for trying layouts: the whole width and the
  // middle 90% of the height.
  static engine::Rect GetSafeAreaEditor();

  const engine::Rect& lastSafeArea() const { return _lastSafeArea; }

 protected:
  void OnCreated() override;
  // Watches for a changed safe area (a resized window, a rotated screen).
  void OnFrame() override;

 private:
  void Refresh();

  engine::Ref<engine::RectTransform> _safeAreaRect;
  engine::Ref<engine::Canvas> _canvasArena;
  bool _isUpdatedScrolling = false;
  engine::Rect _lastSafeArea{};
};
