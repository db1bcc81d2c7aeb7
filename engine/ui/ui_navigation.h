#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vec2.h"

namespace engine {

class Input;
class Runtime;
class Selectable;
class UiSystem;

// Moving among the controls without a pointer: a focus the keyboard and a
// gamepad share, drawn as a ring round the focused control.
//
//   UiNavigation& nav = UiSystem::Of(rt).navigation();
//   nav.Move(NavigationMove::Next);       // shows the focus on the first control
//   nav.PressFocused();                   // a finger's tap on it, next frame
//
// The UI system runs it once per frame, after the frame's pointer events:
// - Focusable are the navigable controls (Selectable::navigable) a finger
//   could press now (UiSystem::ReachOf): active, interactable, their centre
//   on the screen and nothing on top of it there. So the controls under an
//   open popup's backdrop, and those of a popup on its way out, are passed
//   over: only the topmost screen or popup is reached.
// - Their order is reading order: rows from the top of the screen down (two
//   controls share a row when their centres are nearer in height than half
//   the lower one's height), left to right within a row.
// - Up, Down, Left and Right (the arrow keys, a D-pad) move to the nearest
//   control that way, the distance across the move counting double; with
//   none that way the focus stays. Tab moves to the next in reading order and
//   Shift+Tab to the one before, wrapping round. Enter presses the focused
//   control: a press and a release of a pointer of its own at its centre,
//   through the UI's own hit testing, so it clicks exactly as a tap would.
// - The focus is hidden until a navigation key is used; the first one (Enter
//   too) shows it on the first control in reading order (Shift+Tab: the
//   last). A press of any other pointer hides it again. While the focused
//   control cannot be reached any more (a popup opened over it, or it went)
//   the focus moves to the first control of what is on top now, and keeps
//   moving to the first while what is on top still moves in (a popup's
//   slide), until a key moves it or its control comes to rest.
// - While a text field is being edited only Tab navigates (and ends the
//   edit): the other keys are the field's.
// - Suspended (the game is being played, and the arrows steer), the keys do
//   nothing and the focus is hidden.
enum class NavigationMove { Up, Down, Left, Right, Next, Previous };

class UiNavigation {
 public:
  // The pointer id of the focus's presses, apart from every device's.
  static constexpr int kPointerId = 90;

  UiNavigation(Runtime& runtime, UiSystem& ui, Input& input) : runtime_(runtime), ui_(ui), input_(input) {}

  // The focused control while the focus is shown, else nullptr.
  Selectable* focused() const { return shown_ ? focused_.get() : nullptr; }
  bool shown() const { return shown_; }

  // Every control the focus can reach now, in reading order.
  std::vector<Selectable*> Focusable() const;

  // Shows the focus, or moves it (see above).
  void Move(NavigationMove move);
  // Puts the focus on `control` and shows it (nullptr hides it).
  void Focus(Selectable* control);
  void Hide();
  // Taps the focused control; false (nothing injected) when the focus is
  // hidden or its control cannot be reached now.
  bool PressFocused();

  bool suspended() const { return suspended_; }
  // Hides the focus as it suspends.
  void SetSuspended(bool suspended);

  // Reads the frame's keys and pointer presses; called by the UI system,
  // `editing` when a text field took the frame's typing (its Enter is the
  // field's, even when it ended the edit).
  void Update(bool editing);

 private:
  void Ensure();

  Runtime& runtime_;
  UiSystem& ui_;
  Input& input_;
  Ref<Selectable> focused_;
  bool shown_ = false;
  bool suspended_ = false;
  // The focus was put on the first control by Ensure, not by a key, with
  // that control's centre then.
  bool placed_ = false;
  Vec2 placedAt_;
};

}  // namespace engine
