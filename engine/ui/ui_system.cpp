/*
 * Finds what lies under a screen point and hands each pointer's events to the object that took its
 * press. BeginFrame latches the input, refreshes the canvases, dispatches the pointer events,
 * passes typed text to the focused field and runs the navigation last. ForEachGraphic and
 * RaycastTopmost share one walk over the sorted canvases, parents before children, so the last
 * graphic hit is the topmost. ResolveTarget turns that graphic into the object that handles it,
 * and captures_ remembers that object until the pointer is released or cancelled.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/pointer_shield.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_navigation.h"

namespace engine {

namespace {

// Active and enabled pointer handlers on one object.
bool HasHandler(const SceneObject& object) {
  for (const auto& c : object.components()) {
    if (c->IsActiveAndEnabled() && c->Is<PointerHandler>()) return true;
  }
  return false;
}

bool Shielded(const SceneObject& object) {
  const PointerShield* shield = object.GetComponent<PointerShield>();
  return shield && shield->IsActiveAndEnabled();
}

bool IsWithin(const Transform& t, const Transform& ancestor) {
  for (const Transform* p = &t; p; p = p->parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}

}  // namespace

UiSystem::UiSystem(Runtime& runtime, Input& input)
    : runtime_(runtime), input_(input), navigation_(std::make_unique<UiNavigation>(runtime, *this, input)) {}

// Defined here, where UiNavigation is a complete type, which destroying navigation_ requires.
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Of(Runtime& runtime) {
  if (UiSystem* ui = runtime.FindSystem<UiSystem>()) return *ui;
  Input& input = Input::Of(runtime);  // installed first, so it also latches first
  return runtime.AddSystem<UiSystem>(runtime, input);
}

// --- canvases -------------------------------------------------------------------

void UiSystem::RegisterCanvas(Canvas& canvas) {
  const bool known =
      std::any_of(canvases_.begin(), canvases_.end(), [&](const CanvasEntry& e) { return e.canvas == &canvas; });
  // The sequence number breaks ties in SortCanvases: of two canvases with equal sort order, the
  // one registered later is walked later and so lies on top.
  if (!known) canvases_.push_back({&canvas, nextSequence_++});
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const CanvasEntry& e) { return e.canvas == &canvas; });
}

void UiSystem::SortCanvases() const {
  // Insertion sort: stable, allocation-free, and linear on the usual already
  // sorted list.
  auto before = [](const CanvasEntry& a, const CanvasEntry& b) {
    const int sa = a.canvas->sortOrder();
    const int sb = b.canvas->sortOrder();
    return sa != sb ? sa < sb : a.sequence < b.sequence;
  };
  for (std::size_t i = 1; i < canvases_.size(); ++i) {
    // Taken out as a copy, because the shifting below overwrites slot i.
    const CanvasEntry entry = canvases_[i];
    std::size_t j = i;
    for (; j > 0 && before(entry, canvases_[j - 1]); --j) canvases_[j] = canvases_[j - 1];
    canvases_[j] = entry;
  }
}

// --- traversal ------------------------------------------------------------------

template <class F>
void UiSystem::WalkTree(const Transform& t, const RectTransform::Placement& parent, Canvas& canvas, F& visit) {
  const SceneObject& object = t.sceneObject();
  // Cuts off the whole subtree, so nothing below an inactive object is placed or visited.
  if (!object.activeSelf()) return;
  RectTransform::Placement here;
  if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
    here = rt->PlaceUnder(parent);
  } else {
    here = {parent.world * t.LocalMatrix(), {}};
  }
  for (const auto& c : object.components()) {
    if (auto* graphic = c->As<Graphic>(); graphic && graphic->IsActiveAndEnabled()) {
      visit(canvas, *graphic, here);
    }
  }
  // Children come after the object's own graphics and in list order, so a child covers its parent
  // and a later sibling an earlier one.
  for (const Transform* child : t.children()) WalkTree(*child, here, canvas, visit);
}

template <class F>
void UiSystem::Walk(bool overlayOnly, F&& visit) const {
  // Sorted on each walk because registering only appends and a canvas's sortOrder is read afresh
  // here.
  SortCanvases();
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    Canvas& canvas = *canvases_[i].canvas;
    if (!canvas.isRootCanvas()) continue;  // drawn with the canvas it sits in
    if (overlayOnly && canvas.renderMode() != CanvasRenderMode::ScreenOverlay) continue;
    const Transform& t = canvas.transform();
    const RectTransform::Placement parent =
        t.parent() ? RectTransform::PlacementOf(*t.parent()) : RectTransform::Placement{};
    WalkTree(t, parent, canvas, visit);
  }
}

void UiSystem::ForEachGraphic(const GraphicVisitor& visit) const { Walk(false, visit); }

Graphic* UiSystem::RaycastTopmost(Vec2 screen) const {
  Graphic* topmost = nullptr;
  Walk(true, [&](Canvas&, Graphic& graphic, const RectTransform::Placement& placement) {
    if (!graphic.raycastTarget()) return;
    // The same ray-onto-plane test as RectTransform::ScreenPointToLocal, on the
    // placement the walk already has.
    const Mat4 inverse = placement.world.Inverse();
    // The pixel's ray runs along world z; both its origin and direction are taken into the
    // element's space, where the rectangle lies in the plane z = 0.
    const Vec3 origin = inverse.MultiplyPoint({screen.x, screen.y, 0});
    const Vec3 direction = inverse.MultiplyVector({0, 0, 1});
    // A ray nearly parallel to the plane would make the division below blow up, so an element seen
    // edge-on is not hit.
    if (std::fabs(direction.z) < 1e-6f) return;
    // Solves origin.z + t * direction.z = 0: with origin.z = -5 and direction.z = 0.5, t is 10.
    const float t = -origin.z / direction.z;
    if (placement.rect.Contains({origin.x + direction.x * t, origin.y + direction.y * t})) topmost = &graphic;
  });
  return topmost;
}

bool UiSystem::IsPointerOverUi(int pointerId) const {
  const PointerState* pointer = input_.FindPointer(pointerId);
  return pointer && RaycastTopmost(pointer->position) != nullptr;
}

// Looks at held pointers first, then at those let go this frame, so a quick tap can still be asked
// about after its release. An unknown pointer and a press that no handler took both give nullptr.
SceneObject* UiSystem::PressTaker(int pointerId) const {
  auto of = [pointerId](const Capture& c) { return c.pointerId == pointerId; };
  if (auto down = std::find_if(captures_.begin(), captures_.end(), of); down != captures_.end()) {
    return down->target.get();
  }
  auto released = std::find_if(released_.begin(), released_.end(), of);
  return released != released_.end() ? released->target.get() : nullptr;
}

// The checks run from cheap to costly and the first failure is the answer. `centre` is written
// only once the control has proved active and interactable; on the two earlier returns it is left
// alone.
ControlReach UiSystem::ReachOf(const Selectable& control, Vec2* centre) const {
  const SceneObject& object = control.sceneObject();
  if (!control.IsActiveAndEnabled()) return ControlReach::Inactive;
  if (!control.interactable()) return ControlReach::NotInteractable;
  // On an overlay canvas world x and y are screen pixels.
  const auto corners = control.rectTransform().WorldCorners();
  // The midpoint of two opposite corners is the centre even when the control is rotated: (100, 40)
  // and (300, 80) give (200, 60).
  const Vec2 c{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  if (centre) *centre = c;
  const auto& device = runtime_.device();
  // Pixels run from 0 up to but excluding the screen size. Negating the whole test also sends a
  // NaN centre to OffScreen.
  if (!(c.x >= 0.0f && c.y >= 0.0f && c.x < static_cast<float>(device.screenWidth) &&
        c.y < static_cast<float>(device.screenHeight))) {
    return ControlReach::OffScreen;
  }
  const Graphic* hit = RaycastTopmost(c);
  // A hit on a descendant, such as a caption, counts as the control's own.
  if (!hit || !IsWithin(hit->transform(), object.transform())) return ControlReach::Covered;
  return ResolveTarget(hit) ? ControlReach::Reachable : ControlReach::Deaf;
}

// --- focus ------------------------------------------------------------------------

void UiSystem::SetFocus(InputField* field) {
  InputField* previous = focused_.get();
  if (previous == field) return;
  // Switched before the event goes out, so an onEndEdit listener already sees the new focus, and
  // setting the same field again from there returns early.
  focused_ = field;
  if (previous) previous->onEndEdit.Invoke(previous->text());
}

// --- the frame ----------------------------------------------------------------------

void UiSystem::BeginFrame() {
  input_.LatchFrame();
  // Holds one frame's releases only, for PressTaker.
  released_.clear();
  for (std::size_t i = 0; i < canvases_.size(); ++i) canvases_[i].canvas->RefreshPlacement();
  // Handlers may inject input, but that only queues for the next frame, so the
  // frame's event list stays as it is while it is walked.
  for (const PointerEvent& event : input_.pointerEvents()) Dispatch(event);
  // Read before the field receives its typing, so the navigation leaves this frame's keys to the
  // field even if the typing ends the edit.
  const bool editing = focused_.get() != nullptr;
  if (InputField* field = focused_.get(); field && !input_.typedText().empty()) field->ReceiveTyped(input_.typedText());
  navigation_->Update(editing);
}

SceneObject* UiSystem::ResolveTarget(const Graphic* hit) {
  if (!hit) return nullptr;
  SceneObject* target = nullptr;
  // On to the root even past the handler: a shield anywhere above deafens it.
  for (Transform* t = &hit->transform(); t != nullptr; t = t->parent()) {
    SceneObject& object = t->sceneObject();
    if (Shielded(object)) return nullptr;
    // The nearest handler going up wins; handlers further up get nothing.
    if (!target && HasHandler(object)) target = &object;
  }
  return target;  // nullptr: swallowed, the hit element has no handler above it
}

void UiSystem::Dispatch(const PointerEvent& event) {
  auto capture = std::find_if(captures_.begin(), captures_.end(),
                              [&](const Capture& c) { return c.pointerId == event.pointerId; });
  switch (event.kind) {
    case PointerEvent::Kind::Pressed: {
      Ref<SceneObject> target = ResolveTarget(RaycastTopmost(event.position));
      // Pressing anything but the edited field, empty space included, ends the edit before the
      // press is delivered. The target is held as a Ref because listeners run in between.
      if (InputField* field = focused_.get(); field && target.get() != &field->sceneObject()) field->EndEdit();
      const PointerEventData data{event.pointerId, event.position, event.position};
      if (capture != captures_.end()) {
        *capture = {event.pointerId, target, event.position};
      } else {
        // A press without a target is recorded too, so sliding onto a control and letting go there
        // neither drags nor clicks it.
        captures_.push_back({event.pointerId, target, event.position});
      }
      if (SceneObject* t = target.get()) Deliver(*t, Delivery::Pressed, data);
      break;
    }
    case PointerEvent::Kind::Moved:
      if (capture == captures_.end()) return;
      if (SceneObject* t = capture->target.get()) {
        // Drags go to the object that took the press, wherever the pointer is now.
        Deliver(*t, Delivery::Dragged, {event.pointerId, event.position, capture->pressPosition});
      }
      break;
    case PointerEvent::Kind::Released:
    case PointerEvent::Kind::Cancelled: {
      if (capture == captures_.end()) return;
      // Copied because the erase invalidates `capture`; the books are settled before handlers run,
      // so PressTaker answers correctly from inside them.
      const Capture released = *capture;
      captures_.erase(capture);
      released_.push_back(released);
      SceneObject* t = released.target.get();
      if (!t) return;
      const PointerEventData data{event.pointerId, event.position, released.pressPosition};
      Deliver(*t, Delivery::Released, data);
      // A cancelled pointer gives its target the release, which ends the held state, but never a
      // click.
      if (event.kind == PointerEvent::Kind::Cancelled) return;
      // The release handlers may have changed the UI; the click is judged on
      // what is under the pointer now.
      if (ResolveTarget(RaycastTopmost(event.position)) == released.target.get() && released.target.get()) {
        // Reached when the pointer is over the same target as at the press, even on another of its
        // graphics. The target must still exist, or two null pointers would count as a match.
        Deliver(*released.target.get(), Delivery::Clicked, data);
      }
      break;
    }
  }
}

void UiSystem::Deliver(SceneObject& target, Delivery delivery, const PointerEventData& data) {
  // Collected first: a handler may add components to, or switch, the object.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target.components()) {
    if (c->IsActiveAndEnabled() && c->Is<PointerHandler>()) handlers.emplace_back(c.get());
  }
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.get();
    // An earlier handler in this loop may have destroyed or disabled this one, so each is checked
    // again just before its call.
    if (!c || !c->IsActiveAndEnabled()) continue;
    auto* handler = c->As<PointerHandler>();
    switch (delivery) {
      case Delivery::Pressed: handler->OnPointerPressed(data); break;
      case Delivery::Dragged: handler->OnPointerDragged(data); break;
      case Delivery::Released: handler->OnPointerReleased(data); break;
      case Delivery::Clicked: handler->OnPointerClicked(data); break;
    }
  }
}

}  // namespace engine
