#include "platform/sdl/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_navigation.h"
#include "engine/ui/ui_system.h"
#include "tests/platform/support/sdl_events.h"

namespace platform {
namespace {

using engine::Key;
using engine::Vec2;

constexpr double kFrame = 1.0 / 60.0;

using platform_testing::KeyEvent;
using platform_testing::MouseEvent;
using platform_testing::PadAxis;
using platform_testing::PadButton;
using platform_testing::PadDevice;
using platform_testing::TextEvent;

// A 1280 x 1024 window (bars left and right of a 576 x 1024 game area) on a
// display of two pixels per window unit in each direction.
class WindowInput : public ::testing::Test {
 protected:
  WindowInput() {
    // The engine's screen is the game area alone, without the bars, so touch positions count from
    // the area's own corner.
    rt.device().screenWidth = area.width;
    rt.device().screenHeight = area.height;
    canvas.AddComponent<engine::Canvas>();
  }
  // The scale turns the event's window units into output pixels, the unit in which the area is
  // measured.
  void Send(const SDL_Event& e) { input.Handle(e, area, {2.0f, 2.0f}); }
  engine::SceneObject& Element(const std::string& name, Vec2 at, Vec2 size) {
    engine::SceneObject& o = rt.CreateObject(name, &canvas);
    auto& rect = engine::RectTransform::Of(o);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    o.AddComponent<engine::Image>();
    return o;
  }

  // Members are built in this order and the ones below use rt, so it must stay first; it is also
  // destroyed last.
  engine::Runtime rt;
  engine::Input& engineInput = engine::Input::Of(rt);
  engine::SceneObject& canvas = rt.CreateObject("Canvas");
  // The area keeps the full height of 2048 and takes 9/16 of it as width, 1152; the remaining 1408
  // pixels make two bars of 704.
  Letterbox area = Letterbox::Fit(2560, 2048);
  SdlInput input{rt};
};

// A first look: the mouse is the primary touch, at the game-area pixel under
// it, y up from the area's bottom edge.
TEST_F(WindowInput, TheMouseIsThePrimaryTouchInGameAreaPixels) {
  ASSERT_EQ(area, (Letterbox{704, 0, 1152, 2048}));
  Send(MouseEvent(SDL_MOUSEBUTTONDOWN, 400, 100));  // output pixel (800, 200)
  rt.Tick(kFrame);
  EXPECT_TRUE(engineInput.primaryPressedThisFrame());
  EXPECT_EQ(engineInput.primaryPosition(), (Vec2{96.0f, 1848.0f}));

  Send(MouseEvent(SDL_MOUSEMOTION, 500, 1000));
  rt.Tick(kFrame);
  EXPECT_EQ(engineInput.primaryPosition(), (Vec2{296.0f, 48.0f}));
  Send(MouseEvent(SDL_MOUSEBUTTONUP, 500, 1000));
  Send(MouseEvent(SDL_MOUSEMOTION, 600, 900));  // hovering: no pointer
  rt.Tick(kFrame);
  EXPECT_TRUE(engineInput.primaryReleasedThisFrame());
  EXPECT_EQ(engineInput.pointerCount(), 0);
}

TEST_F(WindowInput, ArrowsAndADHoldTheJoysticksKeyboardAxis) {
  auto& stick = rt.CreateObject("Stick", &canvas).AddComponent<engine::Joystick>();
  struct Step {
    SDL_Keycode key;
    bool down;
    float axis;
  };
  const Step steps[] = {{SDLK_RIGHT, true, 1.0f}, {SDLK_a, true, 0.0f},     {SDLK_RIGHT, false, -1.0f},
                        {SDLK_a, false, 0.0f},    {SDLK_LEFT, true, -1.0f}, {SDLK_d, true, 0.0f},
                        {SDLK_LEFT, false, 1.0f}, {SDLK_d, false, 0.0f}};
  for (const Step& s : steps) {
    Send(KeyEvent(s.key, s.down));
    EXPECT_EQ(stick.Direction(), (Vec2{s.axis, 0.0f})) << s.key << (s.down ? " down" : " up");
  }
  Send(KeyEvent(SDLK_d, true));
  // A stick that appears under the held key (the next level's) is steered
  // from the next refresh on, its knob with it.
  auto& later = rt.CreateObject("NextLevelStick", &canvas).AddComponent<engine::Joystick>();
  EXPECT_EQ(later.Direction(), (Vec2{0.0f, 0.0f}));
  input.Refresh();
  EXPECT_EQ(later.Direction(), (Vec2{1.0f, 0.0f}));
  rt.Tick(kFrame);
  EXPECT_TRUE(engineInput.KeyDown(Key::D));
  input.ReleaseAll();  // the window lost the focus
  rt.Tick(kFrame);
  EXPECT_FALSE(engineInput.KeyDown(Key::D));
  EXPECT_EQ(stick.Direction(), (Vec2{0.0f, 0.0f}));
}

TEST_F(WindowInput, SpaceTapsThe3DViewWhereNoUiElementIs) {
  // A panel across the upper middle of the screen, where Space would tap
  // first (60% to 84% of the height, in canvas units of 1080 / 1152 pixels).
  Element("Panel", {0, 423}, {2160, 470});
  Send(KeyEvent(SDLK_SPACE, true));
  Send(KeyEvent(SDLK_SPACE, true, true));  // key repeat changes nothing
  rt.Tick(kFrame);
  ASSERT_TRUE(engineInput.primaryDown());
  const Vec2 tap = engineInput.primaryPosition();
  EXPECT_EQ(engine::UiSystem::Of(rt).RaycastTopmost(tap), nullptr);
  EXPECT_GT(tap.y, area.height * 0.4f);
  EXPECT_LT(tap.y, area.height * 0.6f);

  Send(KeyEvent(SDLK_SPACE, false));
  rt.Tick(kFrame);
  EXPECT_TRUE(engineInput.primaryReleasedThisFrame());
  // The release is reported where the press was, not at a newly searched point.
  EXPECT_EQ(engineInput.primaryPosition(), tap);
}

TEST_F(WindowInput, TypingGoesToTheFocusedFieldAndSpaceIsThenJustASpace) {
  engine::SceneObject& object = Element("Name", {0, 0}, {400, 80});
  auto& field = object.AddComponent<engine::InputField>();
  field.SetTextComponent(&rt.CreateObject("Label", &object).AddComponent<engine::Text>());
  field.Focus();
  for (const SDL_Event& e :
       {TextEvent("ab"), KeyEvent(SDLK_SPACE, true), TextEvent(" "), KeyEvent(SDLK_SPACE, false), TextEvent("c"),
        KeyEvent(SDLK_BACKSPACE, true), KeyEvent(SDLK_BACKSPACE, false), TextEvent("d")}) {
    Send(e);
  }
  rt.Tick(kFrame);
  EXPECT_EQ(field.text(), "ab d");
  EXPECT_EQ(engineInput.pointerCount(), 0);

  Send(KeyEvent(SDLK_RETURN, true));
  rt.Tick(kFrame);
  EXPECT_FALSE(field.isFocused());
}

// The window's events as X delivers them for a quick click: the pointer moves
// onto a button and is pressed and lifted there before the next frame. The
// press is hit-tested at its own event's position, never at one the mouse
// had before, and the release clicks only what the press went to.
TEST_F(WindowInput, AClickHitsWhatIsUnderItsOwnEvent) {
  int left = 0, right = 0;
  // 400 canvas units either side of the middle: window x 427 and 853 (a
  // canvas unit is 1152 / 1080 game pixels, and a window unit two of those).
  Element("Left", {-400, 0}, {300, 300}).AddComponent<engine::Button>().onClick.AddListener([&] { ++left; });
  Element("Right", {400, 0}, {300, 300}).AddComponent<engine::Button>().onClick.AddListener([&] { ++right; });
  Send(MouseEvent(SDL_MOUSEMOTION, 427, 512));  // hovering over Left
  Send(MouseEvent(SDL_MOUSEMOTION, 853, 512));
  Send(MouseEvent(SDL_MOUSEBUTTONDOWN, 853, 512));
  Send(MouseEvent(SDL_MOUSEBUTTONUP, 853, 512));
  rt.Tick(kFrame);
  EXPECT_EQ(right, 1);
  EXPECT_EQ(left, 0);

  // Pressed on Left, dragged to Right and lifted there: the press's owner
  // hears the release, and it was not on it, so nobody is clicked.
  Send(MouseEvent(SDL_MOUSEBUTTONDOWN, 427, 512));
  Send(MouseEvent(SDL_MOUSEMOTION, 853, 512));
  Send(MouseEvent(SDL_MOUSEBUTTONUP, 853, 512));
  rt.Tick(kFrame);
  EXPECT_EQ(right, 1);
  EXPECT_EQ(left, 0);
}

// Escape reaches the game as a key (its back key); holding it down, which
// repeats the key, is one press.
TEST_F(WindowInput, EscapeIsAKeyAndHoldingItIsOnePress) {
  int presses = 0;
  for (const bool repeat : {false, true, true, true}) {
    Send(KeyEvent(SDLK_ESCAPE, true, repeat));
    rt.Tick(kFrame);
    presses += engineInput.KeyPressedThisFrame(Key::Escape) ? 1 : 0;
  }
  Send(KeyEvent(SDLK_ESCAPE, false));
  rt.Tick(kFrame);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(engineInput.KeyReleasedThisFrame(Key::Escape));
  Send(KeyEvent(SDLK_ESCAPE, true));
  rt.Tick(kFrame);
  EXPECT_TRUE(engineInput.KeyPressedThisFrame(Key::Escape));
}

// Two pads: the one used last drives. While a level is played (the focus
// suspended) A is a touch that throws when let go; a push on the other pad
// takes over, letting go of all the first held without a throw.
TEST_F(WindowInput, TheLastPadUsedDrivesAndATakeOverCancelsTheTouch) {
  auto& stick = rt.CreateObject("Stick", &canvas).AddComponent<engine::Joystick>();
  engine::UiSystem::Of(rt).navigation().SetSuspended(true);
  constexpr SDL_JoystickID kFirst = 4, kSecond = 9;

  Send(PadAxis(kFirst, SDL_CONTROLLER_AXIS_LEFTX, -32768));
  Send(PadAxis(kFirst, SDL_CONTROLLER_AXIS_LEFTY, 16384));
  EXPECT_EQ(input.drivingPad(), kFirst);
  EXPECT_NEAR(stick.Horizontal(), -1.0f, 1e-4f);
  EXPECT_NEAR(stick.Vertical(), -0.5f, 1e-4f) << "SDL's y runs down";
  Send(PadButton(kFirst, SDL_CONTROLLER_BUTTON_A, true));
  rt.Tick(kFrame);
  ASSERT_TRUE(engineInput.primaryDown());
  EXPECT_EQ(engineInput.primaryPointerId(), SdlInput::kPadPointer);

  // The second pad's stick resting near the middle is nothing; its push is.
  Send(PadAxis(kSecond, SDL_CONTROLLER_AXIS_LEFTX, 3000));
  EXPECT_EQ(input.drivingPad(), kFirst);
  Send(PadAxis(kSecond, SDL_CONTROLLER_AXIS_LEFTX, 32767));
  EXPECT_EQ(input.drivingPad(), kSecond);
  rt.Tick(kFrame);
  EXPECT_FALSE(engineInput.primaryDown());
  EXPECT_FALSE(engineInput.primaryReleasedThisFrame()) << "cancelled: nothing thrown";
  EXPECT_NEAR(stick.Horizontal(), 1.0f, 1e-4f);
  EXPECT_EQ(stick.Vertical(), 0.0f);
  // The first pad's late release changes nothing.
  Send(PadButton(kFirst, SDL_CONTROLLER_BUTTON_A, false));
  Send(PadAxis(kFirst, SDL_CONTROLLER_AXIS_LEFTX, 0));
  EXPECT_NEAR(stick.Horizontal(), 1.0f, 1e-4f);

  Send(PadAxis(kSecond, SDL_CONTROLLER_AXIS_LEFTX, 0));
  Send(PadButton(kSecond, SDL_CONTROLLER_BUTTON_A, true));
  rt.Tick(kFrame);
  Send(PadButton(kSecond, SDL_CONTROLLER_BUTTON_A, false));
  rt.Tick(kFrame);
  EXPECT_TRUE(engineInput.primaryReleasedThisFrame()) << "let go: the throw";
  EXPECT_EQ(stick.Direction(), (Vec2{0.0f, 0.0f}));
}

// Unplugged mid-press: the touch ends as a cancel (no throw), its held
// buttons come up and the stick centres; pad events need no opened device,
// so a pad never opened (no game-controller layer here) still plays.
TEST_F(WindowInput, APadUnpluggedMidPressLetsGoWithoutAThrow) {
  auto& stick = rt.CreateObject("Stick", &canvas).AddComponent<engine::Joystick>();
  engine::UiSystem::Of(rt).navigation().SetSuspended(true);
  constexpr SDL_JoystickID kPad = 3;
  Send(PadDevice(SDL_CONTROLLERDEVICEADDED, 0));  // cannot be opened: a warning
  Send(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, true));
  Send(PadButton(kPad, SDL_CONTROLLER_BUTTON_B, true));
  Send(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 32767));
  rt.Tick(kFrame);
  ASSERT_TRUE(engineInput.primaryDown());
  ASSERT_TRUE(engineInput.KeyDown(Key::Escape));

  Send(PadDevice(SDL_CONTROLLERDEVICEREMOVED, kPad));
  EXPECT_EQ(input.drivingPad(), -1);
  EXPECT_EQ(stick.Direction(), (Vec2{0.0f, 0.0f}));
  rt.Tick(kFrame);
  EXPECT_FALSE(engineInput.primaryDown());
  EXPECT_FALSE(engineInput.primaryReleasedThisFrame());
  EXPECT_FALSE(engineInput.KeyDown(Key::Escape));
  // Its A coming up after all (queued before the removal) is nothing.
  Send(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, false));
  rt.Tick(kFrame);
  EXPECT_FALSE(engineInput.primaryReleasedThisFrame());
}

// Away from a level the pad drives the screens: the D-pad is the arrows, A is
// Enter (which the focus presses with), B is Escape and Start the pause key;
// X, Y and the right shoulder are the keys 1 to 3 (the skills in play).
TEST_F(WindowInput, AwayFromALevelThePadsButtonsAreTheNavigationKeys) {
  auto& stick = rt.CreateObject("Stick", &canvas).AddComponent<engine::Joystick>();
  struct Case {
    SDL_GameControllerButton button;
    Key key;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
      {SDL_CONTROLLER_BUTTON_A, Key::Enter},        {SDL_CONTROLLER_BUTTON_B, Key::Escape},
      {SDL_CONTROLLER_BUTTON_START, Key::Pause},    {SDL_CONTROLLER_BUTTON_X, Key::Digit1},
      {SDL_CONTROLLER_BUTTON_Y, Key::Digit2},       {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Digit3}};
  for (const Case& c : cases) {
    Send(PadButton(1, c.button, true));
    rt.Tick(kFrame);
    EXPECT_TRUE(engineInput.KeyPressedThisFrame(c.key)) << c.button;
    EXPECT_FALSE(engineInput.primaryDown()) << c.button;
    Send(PadButton(1, c.button, false));
    rt.Tick(kFrame);
    EXPECT_TRUE(engineInput.KeyReleasedThisFrame(c.key)) << c.button;
  }
  EXPECT_EQ(stick.Direction(), (Vec2{0.0f, 0.0f})) << "the D-pad never steers";
  // An A held as the level starts comes up as the Enter it went down as.
  Send(PadButton(1, SDL_CONTROLLER_BUTTON_A, true));
  engine::UiSystem::Of(rt).navigation().SetSuspended(true);
  Send(PadButton(1, SDL_CONTROLLER_BUTTON_A, false));
  rt.Tick(kFrame);
  EXPECT_FALSE(engineInput.KeyDown(Key::Enter));
  EXPECT_FALSE(engineInput.primaryDown());
  EXPECT_FALSE(engineInput.primaryReleasedThisFrame());
}

}  // namespace
}  // namespace platform
