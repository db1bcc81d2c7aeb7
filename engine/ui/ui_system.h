#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/pointer_event.h"
#include "engine/math/vec2.h"
#include "engine/runtime/engine_system.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class Input;
class InputField;
class Runtime;
class SceneObject;
class Selectable;
class UiNavigation;

// Whether a finger could press a control now, or the first reason it could
// not, in the order they are checked.
enum class ControlReach {
  Reachable,
  Inactive,         // switched off, or its object is
  NotInteractable,  //
  OffScreen,        // its centre lies outside the screen
  Covered,          // something else is on top at its centre
  Deaf,             // on top, but a PointerShield above it (a popup on its way out) swallows the press
};

// The UI: canvases, their elements, and pointer events on them.
//
//   SceneObject& root = rt.CreateObject("HUD");
//   root.AddComponent<Canvas>();                        // overlay, 1080 x 1920 reference
//   SceneObject& play = rt.CreateObject("Play", &root);
//   play.AddComponent<Image>();                         // what the touch hits
//   play.AddComponent<Button>().onClick.AddListener([] { ... });
//
// Draw order: root canvases by sort order (equal orders in the order they were
// enabled); within a canvas, depth-first in child order, so later is on top.
// Only active objects and active, enabled graphics take part.
//
// At the start of every frame, after Input has latched the frame's events (this
// system latches it first, so the order the two were installed in does not
// matter), overlay canvases follow the screen, then each pointer event of the
// frame is dispatched in the order it happened: a press goes to the topmost
// raycast target's handler (see PointerHandler), drags and the release go to
// whoever got the press, a click follows when the release resolves to the same
// object. A press is hit-tested where its event says it happened, on the UI
// as the frame's earlier events have left it (a click that opens a popup puts
// it over the next press); so a press and its release belong to the one
// element that took the press, and an element that a closing panel uncovers
// before the release never hears of it (PointerShield keeps a panel's own
// buttons quiet while it goes); a cancelled pointer lets go of what it
// pressed and clicks nothing. Then the focused text field takes the typed
// text, and the navigation focus reads the frame's keys (UiNavigation).
// World-space canvases are drawn but not hit: that needs a camera.
class UiSystem final : public EngineSystem {
 public:
  UiSystem(Runtime& runtime, Input& input);
  ~UiSystem() override;

  // The runtime's UI system (and its Input), added on first use.
  static UiSystem& Of(Runtime& runtime);

  // --- canvases (called by Canvas as it is enabled and disabled)
  void RegisterCanvas(Canvas& canvas);
  void UnregisterCanvas(Canvas& canvas);
  std::size_t canvasCount() const { return canvases_.size(); }

  // --- drawing and hit testing
  using GraphicVisitor = std::function<void(Canvas&, Graphic&, const RectTransform::Placement&)>;
  // Every drawn graphic in draw order, with its root canvas and placement: what
  // the renderer draws from. Canvases enabled or re-ordered while it runs are
  // seen from the next call.
  void ForEachGraphic(const GraphicVisitor& visit) const;
  // The topmost raycast target under a screen pixel on an overlay canvas.
  Graphic* RaycastTopmost(Vec2 screen) const;
  // The object a press at that pixel goes to: the handler on or above the
  // topmost raycast target, or nullptr when the press would be swallowed.
  SceneObject* PressTargetAt(Vec2 screen) const { return ResolveTarget(RaycastTopmost(screen)); }
  // Whether the pointer (down, or released this frame) is over a raycast target,
  // so the game can tell touches on the UI from touches on the world.
  bool IsPointerOverUi(int pointerId) const;

  // The object whose handlers took the latest press of a pointer (down now,
  // or released this frame); nullptr when the press hit nothing, or a hit
  // without a handler swallowed it. The world leaves alone a touch a control
  // took.
  SceneObject* PressTaker(int pointerId) const;

  // Whether a finger could press `control` now (see ControlReach); `centre`
  // gets the centre of its screen rectangle once it is active.
  ControlReach ReachOf(const Selectable& control, Vec2* centre = nullptr) const;

  // The focus the keyboard and a gamepad move among the controls.
  UiNavigation& navigation() { return *navigation_; }
  const UiNavigation& navigation() const { return *navigation_; }

  // --- text focus
  InputField* focusedField() const { return focused_.get(); }
  // Moves the focus (nullptr clears it); the field that loses it ends its edit.
  void SetFocus(InputField* field);

  void BeginFrame() override;

 private:
  friend class InputField;

  struct CanvasEntry {
    Canvas* canvas;
    std::uint64_t sequence;  // registration order, the tie-break of equal sort orders
  };
  struct Capture {
    int pointerId;
    Ref<SceneObject> target;  // empty when the press hit nothing or was swallowed
    Vec2 pressPosition;
  };
  enum class Delivery { Pressed, Dragged, Released, Clicked };

  void SortCanvases() const;
  template <class F>
  void Walk(bool overlayOnly, F&& visit) const;
  template <class F>
  static void WalkTree(const Transform& t, const RectTransform::Placement& parent, Canvas& canvas, F& visit);
  // The object, from the hit graphic's upward, that handles its pointer
  // events; nullptr when none does or a PointerShield above the hit is up.
  static SceneObject* ResolveTarget(const Graphic* hit);
  void Dispatch(const PointerEvent& event);
  void Deliver(SceneObject& target, Delivery delivery, const PointerEventData& data);
  void DropFocus() { focused_ = nullptr; }

  Runtime& runtime_;
  Input& input_;
  mutable std::vector<CanvasEntry> canvases_;
  std::uint64_t nextSequence_ = 0;
  std::vector<Capture> captures_;
  // The captures of the pointers released this frame, for PressTaker.
  std::vector<Capture> released_;
  Ref<InputField> focused_;
  std::unique_ptr<UiNavigation> navigation_;
};

}  // namespace engine
