#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/utf8.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

constexpr double kFrame = 0.02;

struct InputTest : ::testing::Test {
  Runtime rt;
  Input& input = Input::Of(rt);
  void Frame() { rt.Tick(kFrame); }
};

// Injected events wait for the next frame; the frame then sees them all at once.
TEST_F(InputTest, EventsTakeEffectAtTheNextFrame) {
  input.PressPointer(0, {100, 200});
  EXPECT_FALSE(input.primaryDown());  // queued, not yet latched

  Frame();
  EXPECT_TRUE(input.primaryDown());
  EXPECT_TRUE(input.primaryPressedThisFrame());
  EXPECT_EQ(input.primaryPosition(), (Vec2{100, 200}));
  EXPECT_EQ(input.pointerCount(), 1);

  input.MovePointer(0, {150, 260});
  Frame();
  EXPECT_FALSE(input.primaryPressedThisFrame());
  EXPECT_EQ(input.primaryPosition(), (Vec2{150, 260}));
  EXPECT_EQ(input.FindPointer(0)->pressPosition, (Vec2{100, 200}));

  input.ReleasePointer(0, {160, 270});
  Frame();
  EXPECT_TRUE(input.primaryReleasedThisFrame());
  EXPECT_FALSE(input.primaryDown());
  EXPECT_EQ(input.pointerCount(), 0);
  ASSERT_NE(input.FindPointer(0), nullptr);  // still readable in its release frame
  EXPECT_TRUE(input.FindPointer(0)->releasedThisFrame);

  Frame();
  EXPECT_FALSE(input.primaryReleasedThisFrame());
  EXPECT_EQ(input.FindPointer(0), nullptr);
  EXPECT_EQ(input.primaryPosition(), (Vec2{160, 270}));  // last seen
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesCountBoth) {
  input.PressPointer(3, {10, 10});
  input.ReleasePointer(3, {12, 10});
  input.SetKey(Key::Space, true);
  input.SetKey(Key::Space, false);
  Frame();
  EXPECT_TRUE(input.primaryPressedThisFrame());
  EXPECT_TRUE(input.primaryReleasedThisFrame());
  EXPECT_FALSE(input.primaryDown());
  EXPECT_TRUE(input.KeyPressedThisFrame(Key::Space));
  EXPECT_TRUE(input.KeyReleasedThisFrame(Key::Space));
  EXPECT_FALSE(input.KeyDown(Key::Space));
  ASSERT_EQ(input.pointerEvents().size(), 2u);
  EXPECT_EQ(input.pointerEvents()[0].kind, PointerEvent::Kind::Pressed);
  EXPECT_EQ(input.pointerEvents()[1].kind, PointerEvent::Kind::Released);
}

// The joystick finger is often the primary one: lifting it is the release the
// throw waits for, even while another finger stays down.
TEST_F(InputTest, PrimaryIsTheFirstPointerDownAndItsLiftIsTheRelease) {
  input.PressPointer(0, {100, 100});  // the joystick finger
  Frame();
  input.PressPointer(1, {900, 100});
  Frame();
  EXPECT_EQ(input.primaryPointerId(), 0);
  EXPECT_FALSE(input.primaryPressedThisFrame());
  EXPECT_EQ(input.pointerCount(), 2);

  input.ReleasePointer(1, {900, 100});
  Frame();
  EXPECT_FALSE(input.primaryReleasedThisFrame());  // not the primary finger

  input.PressPointer(1, {800, 100});
  Frame();
  input.ReleasePointer(0, {120, 100});
  Frame();
  EXPECT_TRUE(input.primaryReleasedThisFrame());
  EXPECT_FALSE(input.primaryDown());

  // With finger 1 still down, a new press does not become primary...
  input.PressPointer(2, {500, 500});
  Frame();
  EXPECT_FALSE(input.primaryDown());
  // ...until every finger has been lifted.
  input.ReleasePointer(1, {800, 100});
  input.ReleasePointer(2, {500, 500});
  input.PressPointer(4, {300, 300});
  Frame();
  EXPECT_EQ(input.primaryPointerId(), 4);
  EXPECT_TRUE(input.primaryPressedThisFrame());
}

TEST_F(InputTest, KeysHoldAndIgnoreRepeats) {
  input.SetKey(Key::Left, true);
  Frame();
  EXPECT_TRUE(input.KeyPressedThisFrame(Key::Left));
  input.SetKey(Key::Left, true);  // key repeat
  Frame();
  EXPECT_TRUE(input.KeyDown(Key::Left));
  EXPECT_FALSE(input.KeyPressedThisFrame(Key::Left));
  input.SetKey(Key::Left, false);
  Frame();
  EXPECT_TRUE(input.KeyReleasedThisFrame(Key::Left));
  EXPECT_FALSE(input.KeyDown(Key::Left));
  EXPECT_EQ(KeyFromLetter('d'), Key::D);
  EXPECT_EQ(KeyFromLetter('?'), Key::Count);
}

TEST_F(InputTest, TypedTextKeepsBackspaceAndEnterInOrder) {
  input.TypeText("ab");
  input.SetKey(Key::Backspace, true);
  input.SetKey(Key::Backspace, false);
  input.TypeText("\xC3\xA9");  // é
  input.SetKey(Key::Enter, true);
  Frame();
  EXPECT_EQ(input.typedText(), "ab\b\xC3\xA9\n");
  Frame();
  EXPECT_EQ(input.typedText(), "");
}

TEST_F(InputTest, BadInjectionsAreLoggedAndDropped) {
  CaptureSink log;
  input.ReleasePointer(7, {0, 0});  // never pressed
  input.PressPointer(0, {1, 1});
  input.PressPointer(0, {5, 5});  // already down: a move
  input.TypeText("o\xFFk");
  input.SetKey(static_cast<Key>(200), true);
  Frame();
  EXPECT_EQ(log.Count(LogLevel::Warning, "pointer 7, which is not down"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "already down"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "malformed UTF-8"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "unknown key"), 1);
  EXPECT_EQ(input.primaryPosition(), (Vec2{5, 5}));
  EXPECT_EQ(input.pointerEvents().size(), 2u);  // the press and the move
  EXPECT_EQ(input.typedText(), "ok");
}

// The UI system latches before it dispatches; the runtime's own BeginFrame call
// in the same frame must not wipe what it latched.
TEST_F(InputTest, LatchingTwiceInAFrameKeepsTheFrame) {
  input.PressPointer(0, {1, 1});
  Frame();
  input.LatchFrame();
  EXPECT_TRUE(input.primaryPressedThisFrame());
  input.ReleasePointer(0, {1, 1});  // injected mid-frame: next frame
  input.LatchFrame();
  EXPECT_TRUE(input.primaryDown());
  Frame();
  EXPECT_TRUE(input.primaryReleasedThisFrame());
}

TEST(Utf8, CodePointsAreWholeOrRejected) {
  struct Case {
    const char* bytes;
    std::size_t length;
  };
  const Case cases[] = {
      {"a", 1},
      {"\xC3\xA9", 2},          // é
      {"\xE2\x82\xAC", 3},      // €
      {"\xF0\x9F\x98\x80", 4},  // emoji
      {"\x80", 0},              // stray continuation byte
      {"\xC0\xAF", 0},          // overlong '/'
      {"\xED\xA0\x80", 0},      // surrogate
      {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
      {"\xE2\x82", 0},          // truncated
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::CodePointLength(c.bytes), c.length) << c.bytes;

  std::string text = "a\xE2\x82\xAC";
  EXPECT_EQ(utf8::CodePointCount(text), 2u);
  utf8::PopBack(text);
  EXPECT_EQ(text, "a");
  utf8::PopBack(text);
  utf8::PopBack(text);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace engine
