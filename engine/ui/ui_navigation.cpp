#include "engine/ui/ui_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

struct Placed {
  Selectable* control;
  Vec2 centre;
  float height;
};

// The focusable controls with their centres, in reading order. A sort by a
// "same row" comparison would not be a strict order (rows chain), so rows are
// cut first from the top down and each row is then sorted left to right.
std::vector<Placed> ReadingOrder(const Runtime& runtime, const UiSystem& ui) {
  std::vector<Placed> placed;
  for (Selectable* control : runtime.FindAll<Selectable>()) {
    if (!control->navigable()) continue;
    Vec2 centre;
    if (ui.ReachOf(*control, &centre) != ControlReach::Reachable) continue;
    const auto corners = control->rectTransform().WorldCorners();
    placed.push_back({control, centre, std::fabs(corners[2].y - corners[0].y)});
  }
  // Screen y runs up: the top row has the largest y.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.centre.y > b.centre.y; });
  for (std::size_t start = 0; start < placed.size();) {
    std::size_t end = start + 1;
    while (end < placed.size()) {
      const Placed& previous = placed[end - 1];
      const Placed& next = placed[end];
      if (previous.centre.y - next.centre.y >= 0.5f * std::min(previous.height, next.height)) break;
      ++end;
    }
    std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(start),
                     placed.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Placed& a, const Placed& b) { return a.centre.x < b.centre.x; });
    start = end;
  }
  return placed;
}

// How far `to` lies from `from` in the direction of `move`, the distance
// across it counting double; negative when it does not lie that way at all.
float DirectionalCost(NavigationMove move, Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  float along = 0.0f;
  float across = 0.0f;
  switch (move) {
    case NavigationMove::Up: along = d.y, across = d.x; break;
    case NavigationMove::Down: along = -d.y, across = d.x; break;
    case NavigationMove::Right: along = d.x, across = d.y; break;
    case NavigationMove::Left: along = -d.x, across = d.y; break;
    case NavigationMove::Next:
    case NavigationMove::Previous: return -1.0f;
  }
  // Half a pixel: controls side by side are not "above" one another.
  if (along < 0.5f) return -1.0f;
  return along + 2.0f * std::fabs(across);
}

}  // namespace

std::vector<Selectable*> UiNavigation::Focusable() const {
  std::vector<Selectable*> controls;
  for (const Placed& p : ReadingOrder(runtime_, ui_)) controls.push_back(p.control);
  return controls;
}

void UiNavigation::Move(NavigationMove move) {
  if (suspended_) return;
  const std::vector<Placed> order = ReadingOrder(runtime_, ui_);
  if (order.empty()) {
    shown_ = true;
    focused_ = nullptr;
    return;
  }
  const Selectable* current = focused();
  auto at = std::find_if(order.begin(), order.end(), [&](const Placed& p) { return p.control == current; });
  if (at == order.end()) {
    // The first use shows the focus where reading starts (or ends, going back).
    Focus(move == NavigationMove::Previous ? order.back().control : order.front().control);
    return;
  }
  const auto index = static_cast<std::size_t>(at - order.begin());
  switch (move) {
    case NavigationMove::Next: Focus(order[(index + 1) % order.size()].control); return;
    case NavigationMove::Previous: Focus(order[(index + order.size() - 1) % order.size()].control); return;
    default: break;
  }
  const Placed* best = nullptr;
  float bestCost = std::numeric_limits<float>::max();
  for (const Placed& p : order) {
    const float cost = DirectionalCost(move, at->centre, p.centre);
    if (cost >= 0.0f && cost < bestCost) {
      best = &p;
      bestCost = cost;
    }
  }
  if (best) Focus(best->control);
}

void UiNavigation::Focus(Selectable* control) {
  focused_ = control;
  placed_ = false;
  shown_ = control != nullptr;
}

void UiNavigation::Hide() {
  focused_ = nullptr;
  placed_ = false;
  shown_ = false;
}

bool UiNavigation::PressFocused() {
  Selectable* control = focused();
  Vec2 centre;
  if (!control || ui_.ReachOf(*control, &centre) != ControlReach::Reachable) return false;
  input_.PressPointer(kPointerId, centre);
  input_.ReleasePointer(kPointerId, centre);
  return true;
}

void UiNavigation::SetSuspended(bool suspended) {
  suspended_ = suspended;
  if (suspended) Hide();
}

void UiNavigation::Ensure() {
  Selectable* control = focused_.get();
  Vec2 centre;
  const bool reachable = control && ui_.ReachOf(*control, &centre) == ControlReach::Reachable;
  // A focus the navigation placed itself stays put once its control is still:
  // while it moves, its screen is still coming in (a popup sliding down shows
  // its lowest button first) and the first control is chosen again.
  if (reachable && (!placed_ || centre == placedAt_)) {
    placed_ = false;
    return;
  }
  const std::vector<Placed> order = ReadingOrder(runtime_, ui_);
  focused_ = order.empty() ? nullptr : order.front().control;
  placed_ = !order.empty();
  if (placed_) placedAt_ = order.front().centre;
}

void UiNavigation::Update(bool editing) {
  for (const PointerEvent& event : input_.pointerEvents()) {
    if (event.kind == PointerEvent::Kind::Pressed && event.pointerId != kPointerId) Hide();
  }
  if (suspended_) return;
  if (shown_) Ensure();

  if (input_.KeyPressedThisFrame(Key::Tab)) {
    if (editing) ui_.SetFocus(nullptr);
    Move(input_.KeyDown(Key::Shift) ? NavigationMove::Previous : NavigationMove::Next);
  }
  if (editing) return;
  static constexpr std::pair<Key, NavigationMove> kArrows[] = {{Key::Up, NavigationMove::Up},
                                                               {Key::Down, NavigationMove::Down},
                                                               {Key::Left, NavigationMove::Left},
                                                               {Key::Right, NavigationMove::Right}};
  for (const auto& [key, move] : kArrows) {
    if (input_.KeyPressedThisFrame(key)) Move(move);
  }
  if (input_.KeyPressedThisFrame(Key::Enter)) {
    // The first Enter only shows where the focus is.
    if (focused()) {
      (void)PressFocused();  // a control out of reach this frame takes no tap
    } else {
      Move(NavigationMove::Next);
    }
  }
}

}  // namespace engine
