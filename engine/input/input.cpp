/*
 * Turns a queue of injected pointer, key and text events into per-frame state that the getters
 * read. The injection methods only append to one shared queue, so the relative order of presses,
 * keys and text survives. LatchFrame then resets what belonged to the previous frame and replays
 * the queue, sending each entry to an Apply overload or straight into the typed text. Nothing
 * injected is visible to a query until that replay has run.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/utf8.h"
#include "engine/runtime/runtime.h"

namespace engine {

namespace {

// Key has an unsigned underlying type, so the upper bound is the only check needed. Key::Count,
// which KeyFromLetter returns for a non-letter, fails it.
bool ValidKey(Key key) { return static_cast<int>(key) < kKeyCount; }
std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

Input::Input(Runtime& runtime) : runtime_(runtime) {}

Input& Input::Of(Runtime& runtime) {
  if (Input* input = runtime.FindSystem<Input>()) return *input;
  return runtime.AddSystem<Input>(runtime);
}

// --- injection ----------------------------------------------------------------

void Input::PressPointer(int pointerId, Vec2 screenPosition) {
  queued_.emplace_back(PointerEvent{PointerEvent::Kind::Pressed, pointerId, screenPosition});
}

void Input::MovePointer(int pointerId, Vec2 screenPosition) {
  queued_.emplace_back(PointerEvent{PointerEvent::Kind::Moved, pointerId, screenPosition});
}

void Input::ReleasePointer(int pointerId, Vec2 screenPosition) {
  queued_.emplace_back(PointerEvent{PointerEvent::Kind::Released, pointerId, screenPosition});
}

void Input::CancelPointer(int pointerId, Vec2 screenPosition) {
  queued_.emplace_back(PointerEvent{PointerEvent::Kind::Cancelled, pointerId, screenPosition});
}

// The key is checked here, before queuing, because Apply indexes the key arrays without checking
// again.
void Input::SetKey(Key key, bool down) {
  if (!ValidKey(key)) {
    log::Warning(Str("Input: ignoring unknown key ", static_cast<int>(key)));
    return;
  }
  queued_.emplace_back(KeyInjection{key, down});
}

void Input::TypeText(std::string_view utf8) {
  std::size_t dropped = 0;
  std::string text = utf8::Sanitized(utf8, &dropped);
  if (dropped > 0) log::Warning(Str("Input: dropped ", dropped, " malformed UTF-8 byte(s) from typed text"));
  // Text made up only of malformed bytes leaves nothing to queue.
  if (!text.empty()) queued_.emplace_back(TextInjection{std::move(text)});
}

// --- the frame ----------------------------------------------------------------

void Input::LatchFrame() {
  const std::uint64_t frame = runtime_.clock().frameCount();
  // latchedFrame_ starts at UINT64_MAX, so a frame count of 0 still latches. Without this check a
  // second call in one frame would wipe the pressed and released flags before everyone had read
  // them.
  if (frame == latchedFrame_) return;
  latchedFrame_ = frame;
  ClearFrameState();

  // Swap first: nothing injected while applying can reach this frame.
  applying_.clear();
  // The swap also hands the emptied vector back to queued_, so both buffers keep their capacity
  // from frame to frame.
  applying_.swap(queued_);
  for (const Injection& injection : applying_) {
    if (const auto* pointer = std::get_if<PointerEvent>(&injection)) {
      Apply(*pointer);
    } else if (const auto* key = std::get_if<KeyInjection>(&injection)) {
      Apply(*key);
    } else {
      typedText_ += std::get<TextInjection>(injection).text;
    }
  }
}

void Input::ClearFrameState() {
  // Pointers lifted in the previous frame leave here, one latch after their release was shown.
  // This must run before the replay, or a tap that begins and ends in one batch would vanish
  // unseen.
  std::erase_if(pointers_, [](const PointerState& p) { return !p.down; });
  for (PointerState& p : pointers_) p.pressedThisFrame = p.releasedThisFrame = false;
  frameEvents_.clear();
  primaryPressed_ = primaryReleased_ = false;
  keyPressed_.fill(false);
  keyReleased_.fill(false);
  typedText_.clear();
}

PointerState* Input::Find(int pointerId) {
  for (PointerState& p : pointers_) {
    if (p.id == pointerId) return &p;
  }
  return nullptr;
}

const PointerState* Input::FindPointer(int pointerId) const {
  for (const PointerState& p : pointers_) {
    if (p.id == pointerId) return &p;
  }
  return nullptr;
}

int Input::pointerCount() const {
  return static_cast<int>(
      std::count_if(pointers_.begin(), pointers_.end(), [](const PointerState& p) { return p.down; }));
}

// Updates one pointer's state and records the event for dispatch. Rejected events return early, so
// frameEvents_ holds just those that took effect. A press and release of pointer 0 in one batch
// leave down false, both per-frame flags true, primaryId_ back at -1 and releasedPrimaryId_ at 0.
void Input::Apply(const PointerEvent& event) {
  PointerState* state = Find(event.pointerId);
  switch (event.kind) {
    case PointerEvent::Kind::Pressed: {
      if (state && state->down) {
        log::Warning(Str("Input: pointer ", event.pointerId, " pressed while already down; taken as a move"));
        // The nested call records a Moved event, and returning keeps the original press out of
        // frameEvents_.
        Apply(PointerEvent{PointerEvent::Kind::Moved, event.pointerId, event.position});
        return;
      }
      // Counted before this pointer is marked down, otherwise it would count itself. If pointers 0
      // and 1 are down and 0 lifts, a press of 2 still finds 1 down and does not become primary.
      const bool noneDown = pointerCount() == 0;
      // An entry can already exist when the pointer was lifted earlier in the same batch. It is
      // reused, which keeps ids unique and leaves releasedThisFrame set.
      if (!state) {
        state = &pointers_.emplace_back();
        state->id = event.pointerId;
      }
      state->position = state->pressPosition = event.position;
      state->down = true;
      state->cancelled = false;
      state->pressedThisFrame = true;
      if (noneDown) {
        primaryId_ = event.pointerId;
        primaryPressed_ = true;
        primaryPosition_ = event.position;
      }
      break;
    }
    case PointerEvent::Kind::Moved:
      if (!state || !state->down) return;  // hovering
      state->position = event.position;
      if (event.pointerId == primaryId_) primaryPosition_ = event.position;
      break;
    case PointerEvent::Kind::Released:
    case PointerEvent::Kind::Cancelled: {
      const bool cancel = event.kind == PointerEvent::Kind::Cancelled;
      if (!state || !state->down) {
        log::Warning(Str("Input: ", cancel ? "cancel" : "release", " of pointer ", event.pointerId,
                         ", which is not down; ignored"));
        return;
      }
      state->position = event.position;
      state->down = false;
      state->releasedThisFrame = true;
      state->cancelled = cancel;
      if (event.pointerId == primaryId_) {
        primaryId_ = -1;
        primaryPosition_ = event.position;
        if (!cancel) {
          // Stored separately because primaryId_ has just been cleared. It is not reset each
          // frame; its getter consults primaryReleased_ first.
          releasedPrimaryId_ = event.pointerId;
          primaryReleased_ = true;
        }
      }
      break;
    }
  }
  frameEvents_.push_back(event);
}

void Input::Apply(const KeyInjection& key) {
  const std::size_t i = Index(key.key);
  // Repeats stop here, so a held Backspace adds one '\b' per real press, not one per repeat.
  if (keyDown_[i] == key.down) return;
  keyDown_[i] = key.down;
  if (key.down) {
    keyPressed_[i] = true;
    // Text fields read erasing and confirming from the typed text, in order.
    if (key.key == Key::Backspace) typedText_ += '\b';
    // Appending during the replay keeps the order: typing "a", pressing Backspace and typing "b"
    // gives "a\bb".
    if (key.key == Key::Enter) typedText_ += '\n';
  } else {
    keyReleased_[i] = true;
  }
}

// The range check comes first in all three queries, so an invalid key reads as false and never
// indexes the arrays.
bool Input::KeyDown(Key key) const { return ValidKey(key) && keyDown_[Index(key)]; }
bool Input::KeyPressedThisFrame(Key key) const { return ValidKey(key) && keyPressed_[Index(key)]; }
bool Input::KeyReleasedThisFrame(Key key) const { return ValidKey(key) && keyReleased_[Index(key)]; }

}  // namespace engine
