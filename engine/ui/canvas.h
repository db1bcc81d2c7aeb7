#pragma once

#include <cstdint>
#include <utility>

#include "engine/math/vec2.h"
#include "engine/math/vec3.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode {
  // Drawn over the 3D scene, filling the screen. Its root sits at the screen's
  // centre with the scale factor as its scale, so a world position on it is
  // the screen pixel position (x, y; origin bottom-left, y up).
  ScreenOverlay,
  // Drawn at its transform in the 3D scene (health bars over characters); one
  // canvas unit is one unit of its transform. Not hit by pointers: that would
  // need a camera, which the UI layer does not know.
  WorldSpace,
};

enum class CanvasScaleMode {
  // One canvas unit is constantScaleFactor() pixels.
  ConstantPixelSize,
  // Canvas units follow the screen's size against the reference resolution:
  //   scale = 2 ^ ((1 - m) x log2(screenW / refW) + m x log2(screenH / refH))
  // with m = matchWidthOrHeight: 0 matches the width exactly, 1 the height, and
  // values between blend the two ratios geometrically (0.5 on a screen twice as
  // wide and as tall as the reference gives 2; twice as wide only gives 1.41).
  ScaleWithScreenSize,
};

// The root of a UI tree: how its elements reach the screen, in which order
// canvases are drawn (higher sort order on top; equal orders in the order the
// canvases were enabled) and how canvas units scale to pixels. The canvas's
// object carries the root RectTransform (added when missing); an overlay canvas
// sizes it to the screen in canvas units and places it, at the start of every
// frame and whenever its settings change.
//
// A canvas inside another canvas's tree is laid out as a plain element of the
// outer one; only the outermost canvas decides placement and order.
class Canvas final : public Component {
 public:
  // Give the mode here rather than switching later: an overlay canvas takes
  // over its transform as soon as it is enabled, which would overwrite the
  // placement of a canvas meant for world space.
  explicit Canvas(CanvasRenderMode mode = CanvasRenderMode::ScreenOverlay) : renderMode_(mode) {}

  CanvasRenderMode renderMode() const { return renderMode_; }
  // Switching to ScreenOverlay places the canvas over the screen at once.
  void SetRenderMode(CanvasRenderMode mode);
  int sortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }

  CanvasScaleMode scaleMode() const { return scaleMode_; }
  void SetScaleMode(CanvasScaleMode mode);
  // Defaults to a 1080 x 1920 portrait reference. Non-positive sizes are
  // refused with a warning.
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution);
  // 0 (default) matches width, 1 height; clamped to [0, 1].
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  float constantScaleFactor() const { return constantScale_; }
  // Refused with a warning unless positive.
  void SetConstantScaleFactor(float scale);

  // Pixels per canvas unit on the runtime's current screen; 1 for a world-space
  // canvas, whose scale is its transform's.
  float scaleFactor() const;
  // Not inside another canvas's tree.
  bool isRootCanvas() const;
  RectTransform& rectTransform() const;

  // Screen pixels of a world position on this overlay canvas, and back (at the
  // canvas plane, z = 0). They are the same numbers by construction; these keep
  // callers from relying on it silently. A world-space canvas has no screen
  // mapping here: a warning, and x and y pass through.
  Vec2 WorldToScreen(const Vec3& world) const;
  Vec3 ScreenToWorld(Vec2 screen) const;

  // Places an overlay root canvas over the current screen now.
  void RefreshPlacement();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  CanvasRenderMode renderMode_;
  CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
  int sortOrder_ = 0;
  Vec2 referenceResolution_{1080.0f, 1920.0f};
  float match_ = 0.0f;
  float constantScale_ = 1.0f;
  mutable bool warnedScreen_ = false;
  // When the canvas last placed itself over the screen (a placement number of
  // its transform, 0 for not placed) and the screen's size then.
  std::uint64_t placedAt_ = 0;
  std::pair<int, int> placedOn_;
};

}  // namespace engine
