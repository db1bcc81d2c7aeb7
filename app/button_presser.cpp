#include "app/button_presser.h"

#include "engine/input/input.h"
#include "engine/math/vec2.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace app {

namespace {

// Whether a finger could press the button on `object`, and where: the centre
// of its screen rectangle.
PressResult ReachOn(engine::Runtime& rt, engine::SceneObject& object, engine::Vec2& centre) {
  engine::Button* button = object.activeInHierarchy() ? object.GetComponent<engine::Button>() : nullptr;
  if (!button) return PressResult::NotFound;
  switch (engine::UiSystem::Of(rt).ReachOf(*button, &centre)) {
    case engine::ControlReach::Reachable: break;
    // A popup on its way out takes the press on its own button and does
    // nothing with it, as it would a finger's.
    case engine::ControlReach::Deaf: return PressResult::Pressed;
    case engine::ControlReach::Inactive:
    case engine::ControlReach::NotInteractable: return PressResult::NotInteractable;
    case engine::ControlReach::OffScreen: return PressResult::OffScreen;
    case engine::ControlReach::Covered: return PressResult::Covered;
  }
  // The press must go to this button, not to something over it - another
  // popup, or a control of its own such as a video offer's "No video" cover.
  if (engine::UiSystem::Of(rt).PressTargetAt(centre) != &object) return PressResult::Covered;
  return PressResult::Pressed;
}

// Of the active buttons named `objectName`, the first a finger could press
// (its centre set), else the nearest refusal.
PressResult FindReachable(engine::Runtime& rt, std::string_view objectName, engine::Vec2& centre) {
  // Of several refusals, the one nearest to a press says the most.
  PressResult best = PressResult::NotFound;
  for (engine::Button* button : rt.FindAll<engine::Button>()) {
    engine::SceneObject& object = button->sceneObject();
    if (object.name() != objectName || !object.activeInHierarchy()) continue;
    const PressResult result = ReachOn(rt, object, centre);
    if (result == PressResult::Pressed) return result;
    if (static_cast<int>(result) > static_cast<int>(best)) best = result;
  }
  return best;
}

void Inject(engine::Runtime& rt, engine::Vec2 centre, int pointerId) {
  engine::Input& input = engine::Input::Of(rt);
  input.PressPointer(pointerId, centre);
  input.ReleasePointer(pointerId, centre);
}

}  // namespace

PressResult PressButton(engine::Runtime& rt, std::string_view objectName, int pointerId) {
  engine::Vec2 centre;
  const PressResult result = FindReachable(rt, objectName, centre);
  if (result == PressResult::Pressed) Inject(rt, centre, pointerId);
  return result;
}

PressResult PressButtonOn(engine::Runtime& rt, engine::SceneObject& object, int pointerId) {
  engine::Vec2 centre;
  const PressResult result = ReachOn(rt, object, centre);
  if (result == PressResult::Pressed) Inject(rt, centre, pointerId);
  return result;
}

PressResult Reach(engine::Runtime& rt, std::string_view objectName, engine::Vec2* centre) {
  engine::Vec2 found;
  const PressResult result = FindReachable(rt, objectName, found);
  if (centre && result == PressResult::Pressed) *centre = found;
  return result;
}

const char* Describe(PressResult result) {
  switch (result) {
    case PressResult::Pressed: return "pressed";
    case PressResult::NotFound: return "not found";
    case PressResult::NotInteractable: return "not interactable";
    case PressResult::OffScreen: return "off the screen";
    case PressResult::Covered: return "covered by something else";
  }
  return "unknown";
}

}  // namespace app
