#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/key.h"
#include "engine/input/pointer_event.h"
#include "engine/math/vec2.h"
#include "engine/runtime/engine_system.h"

namespace engine {

class Runtime;

// Pointers, keys and typed text, as one frame sees them. Whoever produces
// input (the window, a test, the autoplay bot) injects events; they are queued
// and take effect together at the start of the next frame, which is what
// "pressed this frame" and "released this frame" mean.
//
//   Input& input = Input::Of(rt);
//   input.PressPointer(0, {540, 300});
//   input.ReleasePointer(0, {540, 300});
//   rt.Tick(dt);                          // both latch here
//   input.primaryReleasedThisFrame();     // true (and primaryPressedThisFrame)
//
// Screen positions are pixels with the origin at the bottom-left corner of the
// screen and y up, the same frame as DeviceFacts::safeArea and overlay canvases.
// Main thread only.
class Input final : public EngineSystem {
 public:
  explicit Input(Runtime& runtime);

  // The runtime's Input, added on first use.
  static Input& Of(Runtime& runtime);

  // --- injection (queued until the next frame starts)
  // A press of a pointer that is already down is logged and taken as a move.
  void PressPointer(int pointerId, Vec2 screenPosition);
  // Moves of a pointer that is not down (a hovering mouse) are ignored.
  void MovePointer(int pointerId, Vec2 screenPosition);
  // A release of a pointer that is not down is logged and ignored.
  void ReleasePointer(int pointerId, Vec2 screenPosition);
  // Lifts a pointer without a release's meaning (see PointerEvent): its
  // device went away mid-press. A cancel of a pointer that is not down is
  // logged and ignored.
  void CancelPointer(int pointerId, Vec2 screenPosition);
  // Holding a key that is already down (key repeat) changes nothing.
  void SetKey(Key key, bool down);
  // UTF-8 text; malformed bytes are logged and dropped.
  void TypeText(std::string_view utf8);

  // --- pointers
  // Pointers held down now.
  int pointerCount() const;
  // Every pointer that is down or was released this frame.
  std::span<const PointerState> pointers() const { return pointers_; }
  const PointerState* FindPointer(int pointerId) const;
  // The pointer events of this frame in the order they were injected (invalid
  // ones left out): what the UI system dispatches.
  std::span<const PointerEvent> pointerEvents() const { return frameEvents_; }

  // The primary pointer is the first one pressed while no pointer was down; it
  // stays primary until it is lifted, and lifting it is the primary release even
  // when other pointers stay down (a new primary needs all of them up first).
  // A cancelled primary is no primary release: it just stops being primary.
  bool primaryDown() const { return primaryId_ >= 0; }
  bool primaryPressedThisFrame() const { return primaryPressed_; }
  bool primaryReleasedThisFrame() const { return primaryReleased_; }
  // Where the primary pointer is, or was last seen once it is up.
  Vec2 primaryPosition() const { return primaryPosition_; }
  // The id of the primary pointer, or -1 while it is up.
  int primaryPointerId() const { return primaryId_; }
  // The id of the pointer whose lifting was this frame's primary release, or -1.
  int primaryReleasedPointerId() const { return primaryReleased_ ? releasedPrimaryId_ : -1; }

  // --- keys
  bool KeyDown(Key key) const;
  bool KeyPressedThisFrame(Key key) const;
  bool KeyReleasedThisFrame(Key key) const;

  // The text typed this frame, in order. Each Backspace press appears in it as
  // '\b' and each Enter press as '\n' at the point it was pressed, so a text
  // field can replay typing and erasing in the order they happened.
  std::string_view typedText() const { return typedText_; }

  // Applies the queued events; once per frame, later calls in the same frame do
  // nothing. BeginFrame calls it, and so does the UI system before it dispatches
  // pointer events, so the two agree whichever was installed first.
  void LatchFrame();

  void BeginFrame() override { LatchFrame(); }

 private:
  struct KeyInjection {
    Key key;
    bool down;
  };
  struct TextInjection {
    std::string text;
  };
  using Injection = std::variant<PointerEvent, KeyInjection, TextInjection>;

  void ClearFrameState();
  void Apply(const PointerEvent& event);
  void Apply(const KeyInjection& key);
  PointerState* Find(int pointerId);

  Runtime& runtime_;
  std::vector<Injection> queued_;
  std::vector<Injection> applying_;
  std::uint64_t latchedFrame_ = UINT64_MAX;

  std::vector<PointerState> pointers_;
  std::vector<PointerEvent> frameEvents_;
  int primaryId_ = -1;
  bool primaryPressed_ = false;
  bool primaryReleased_ = false;
  int releasedPrimaryId_ = -1;
  Vec2 primaryPosition_;

  std::array<bool, kKeyCount> keyDown_{};
  std::array<bool, kKeyCount> keyPressed_{};
  std::array<bool, kKeyCount> keyReleased_{};
  std::string typedText_;
};

}  // namespace engine
