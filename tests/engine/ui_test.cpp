#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_shield.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

constexpr double kFrame = 0.02;
constexpr Vec2 kCentre{540, 960};  // of the default 1080 x 1920 screen

void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}
Vec2 Xy(const Vec3& v) { return {v.x, v.y}; }

// Records the pointer events its element gets.
class PointerJournal : public Component, public PointerHandler {
 public:
  std::vector<std::string> events;
  void OnPointerPressed(const PointerEventData&) override { events.push_back("press"); }
  void OnPointerDragged(const PointerEventData&) override { events.push_back("drag"); }
  void OnPointerReleased(const PointerEventData&) override { events.push_back("release"); }
  void OnPointerClicked(const PointerEventData&) override { events.push_back("click"); }
};

// An overlay canvas at the reference resolution, so canvas units are pixels
// and a centred element at anchored (x, y) sits at the screen centre + (x, y).
struct UiTest : ::testing::Test {
  Runtime rt;
  Input& input = Input::Of(rt);
  UiSystem& ui = UiSystem::Of(rt);
  SceneObject& canvasObject = rt.CreateObject("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();

  SceneObject& Element(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size) {
    SceneObject& o = rt.CreateObject(name, parent ? parent : &canvasObject);
    RectTransform& r = RectTransform::Of(o);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return o;
  }
  Button& MakeButton(const std::string& name, Vec2 position, Vec2 size, int* clicks, SceneObject* parent = nullptr) {
    SceneObject& o = Element(name, parent, position, size);
    o.AddComponent<Image>();
    Button& b = o.AddComponent<Button>();
    b.onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // A full-screen image, stretched over its parent.
  Image& Cover(const std::string& name) {
    SceneObject& o = Element(name, nullptr, {0, 0}, {0, 0});
    RectTransform::Of(o).SetAnchors({0, 0}, {1, 1});
    return o.AddComponent<Image>();
  }
  void Tap(Vec2 at, int pointer = 0) {
    input.PressPointer(pointer, at);
    input.ReleasePointer(pointer, at);
    Frame();
  }
  void Frame() { rt.Tick(kFrame); }
};

// The common path: a button on an overlay canvas, tapped through Input.
TEST_F(UiTest, TapOnButtonRunsItsListeners) {
  int clicks = 0;
  MakeButton("Play", {0, 0}, {200, 100}, &clicks);

  Tap(kCentre);  // press and release between two frames: still a click
  EXPECT_EQ(clicks, 1);

  input.PressPointer(0, kCentre + Vec2{90, 40});
  Frame();
  EXPECT_EQ(clicks, 1);  // the click waits for the release
  input.ReleasePointer(0, kCentre + Vec2{90, 40});
  Frame();
  EXPECT_EQ(clicks, 2);

  Tap(kCentre + Vec2{110, 0});  // just outside its 200 x 100 rectangle
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, PressGoesToTheTopmostElement) {
  int first = 0, second = 0, other = 0;
  Button& a = MakeButton("a", {0, 0}, {200, 200}, &first);
  MakeButton("b", {50, 0}, {200, 200}, &second);  // later sibling: drawn over a

  Tap(kCentre + Vec2{20, 0});  // where they overlap
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  Tap(kCentre + Vec2{-80, 0});  // a alone
  EXPECT_EQ(first, 1);

  a.transform().SetAsLastSibling();
  Tap(kCentre + Vec2{20, 0});
  EXPECT_EQ(first, 2);

  // A canvas with a higher sort order is on top, whenever it was enabled.
  SceneObject& overlay = rt.CreateObject("Overlay");
  Canvas& top = overlay.AddComponent<Canvas>();
  MakeButton("c", {0, 0}, {200, 200}, &other, &overlay);
  Tap(kCentre);
  EXPECT_EQ(other, 1);  // equal sort orders: the later canvas is on top
  top.SetSortOrder(-1);
  Tap(kCentre);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(first, 3);
}

// The overlay's black layer and the video cover: a raycast target without a
// handler takes the touch and nothing under it gets anything.
TEST_F(UiTest, CoverSwallowsEverythingUnderIt) {
  int clicks = 0;
  MakeButton("Video", {0, 0}, {200, 100}, &clicks);
  Image& cover = Cover("imgBlack");
  cover.SetColor(Color::Black().WithAlpha(0.0f));  // invisible still blocks

  input.PressPointer(0, kCentre);
  Frame();
  EXPECT_TRUE(ui.IsPointerOverUi(0));
  input.ReleasePointer(0, kCentre);
  Frame();
  EXPECT_EQ(clicks, 0);

  cover.SetRaycastTarget(false);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);

  cover.SetRaycastTarget(true);
  cover.SetEnabled(false);
  Tap(kCentre);
  EXPECT_EQ(clicks, 2);

  input.PressPointer(1, {5, 5});  // on no element at all
  Frame();
  EXPECT_FALSE(ui.IsPointerOverUi(1));
}

TEST_F(UiTest, ReleaseGoesToThePressedElementButOnlyAReleaseOnItClicks) {
  SceneObject& area = Element("area", nullptr, {0, 0}, {200, 200});
  area.AddComponent<Image>();
  auto& journal = area.AddComponent<PointerJournal>();

  input.PressPointer(0, kCentre);
  input.MovePointer(0, kCentre + Vec2{300, 0});
  input.ReleasePointer(0, kCentre + Vec2{300, 0});  // slid off before lifting
  Frame();
  EXPECT_EQ(journal.events, (std::vector<std::string>{"press", "drag", "release"}));

  journal.events.clear();
  input.PressPointer(0, kCentre + Vec2{300, 0});  // pressed elsewhere, lifted on it
  input.ReleasePointer(0, kCentre);
  Frame();
  EXPECT_TRUE(journal.events.empty());

  input.PressPointer(0, kCentre);
  input.MovePointer(0, kCentre + Vec2{300, 0});
  input.MovePointer(0, kCentre + Vec2{10, 0});  // and back
  input.ReleasePointer(0, kCentre + Vec2{10, 0});
  Frame();
  EXPECT_EQ(journal.events, (std::vector<std::string>{"press", "drag", "drag", "release", "click"}));
}

TEST_F(UiTest, InactiveOrNonInteractableElementsGetNothing) {
  struct Case {
    const char* name;
    std::function<void(Button&)> change;
    int front;
    int back;  // a full-screen button behind it
  };
  const Case cases[] = {
      {"as made", [](Button&) {}, 1, 0},
      {"object inactive", [](Button& b) { b.sceneObject().SetActive(false); }, 0, 1},
      {"image disabled", [](Button& b) { b.GetComponent<Image>()->SetEnabled(false); }, 0, 1},
      {"not a raycast target", [](Button& b) { b.GetComponent<Image>()->SetRaycastTarget(false); }, 0, 1},
      {"not interactable", [](Button& b) { b.SetInteractable(false); }, 0, 0},
      {"button disabled", [](Button& b) { b.SetEnabled(false); }, 0, 0},  // its image still swallows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime local;
    UiSystem::Of(local);
    SceneObject& root = local.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    int back = 0, front = 0;
    auto button = [&](const char* name, Vec2 size, int* count) -> Button& {
      SceneObject& o = local.CreateObject(name, &root);
      RectTransform::Of(o).SetSizeDelta(size);
      o.AddComponent<Image>();
      Button& b = o.AddComponent<Button>();
      b.onClick.AddListener([count] { ++*count; });
      return b;
    };
    button("back", {1080, 1920}, &back);
    c.change(button("front", {200, 100}, &front));
    Input::Of(local).PressPointer(0, kCentre);
    Input::Of(local).ReleasePointer(0, kCentre);
    local.Tick(kFrame);
    EXPECT_EQ(front, c.front);
    EXPECT_EQ(back, c.back);
  }
}

// A button's caption and icon are children; a press on them is the button's,
// and a popup root with a handler hears presses on its whole area.
TEST_F(UiTest, EventsBubbleToTheNearestHandler) {
  SceneObject& popup = Element("MessagePopup", nullptr, {0, 0}, {0, 0});
  RectTransform::Of(popup).SetAnchors({0, 0}, {1, 1});
  popup.AddComponent<Image>();
  auto& journal = popup.AddComponent<PointerJournal>();
  int clicks = 0;
  Button& close = MakeButton("_closeBtn", {0, -300}, {300, 120}, &clicks, &popup);
  SceneObject& caption = Element("Text", &close.sceneObject(), {0, 0}, {280, 100});
  caption.AddComponent<Text>().SetRaycastTarget(true);

  Tap(kCentre + Vec2{0, -300});  // on the caption
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(journal.events.empty());

  Tap(kCentre + Vec2{0, 400});  // elsewhere on the popup
  EXPECT_EQ(journal.events, (std::vector<std::string>{"press", "release", "click"}));
  EXPECT_EQ(close.visualState(), SelectableState::Normal);
  close.SetInteractable(false);
  EXPECT_EQ(close.visualState(), SelectableState::Disabled);
}

// A listener that closes its own popup mid-dispatch: the rest of the frame's
// events go on against what is left.
TEST_F(UiTest, ListenerMayTearDownItsOwnPanel) {
  SceneObject& panel = Element("panel", nullptr, {0, 0}, {400, 400});
  int clicks = 0, behind = 0;
  MakeButton("behind", {0, 0}, {100, 100}, &behind);
  panel.transform().SetAsLastSibling();
  Button& close = MakeButton("close", {0, 0}, {100, 100}, &clicks, &panel);
  close.onClick.AddListener([&] {
    panel.SetActive(false);
    rt.Destroy(panel);
  });
  input.PressPointer(0, kCentre);
  input.ReleasePointer(0, kCentre);
  input.PressPointer(1, kCentre);
  input.ReleasePointer(1, kCentre);
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(behind, 1);  // the second tap, after the panel went
}

// A panel on its way out, shielded: presses on it are swallowed (its own
// buttons and whatever it still covers get nothing), and a press it took
// before the shield went up is released without a click.
TEST_F(UiTest, AShieldedPanelIsDeafToThePointer) {
  int behind = 0, own = 0;
  MakeButton("Behind", {0, 0}, {600, 600}, &behind);
  SceneObject& panel = Element("Panel", nullptr, {0, 0}, {400, 400});
  panel.AddComponent<Image>();
  MakeButton("Own", {0, 0}, {100, 100}, &own, &panel);

  input.PressPointer(0, kCentre);
  Frame();
  PointerShield& shield = panel.AddComponent<PointerShield>();
  input.ReleasePointer(0, kCentre);
  Frame();
  EXPECT_EQ(own, 0);
  EXPECT_EQ(rt.FindObject("Own")->GetComponent<Button>()->visualState(), SelectableState::Normal);

  for (const Vec2 at : {kCentre, kCentre + Vec2{150, 0}}) Tap(at);
  EXPECT_EQ(own, 0);
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(ui.PressTaker(0), nullptr);

  shield.SetEnabled(false);
  Tap(kCentre);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(ui.PressTaker(0), rt.FindObject("Own"));
}

TEST_F(UiTest, ToggleFlipsOnClick) {
  SceneObject& o = Element("tgIsAdmin", nullptr, {0, 0}, {100, 100});
  o.AddComponent<Image>();
  Toggle& toggle = o.AddComponent<Toggle>();
  Image& check = Element("check", &o, {0, 0}, {50, 50}).AddComponent<Image>();
  check.SetRaycastTarget(false);
  toggle.SetCheckGraphic(&check);
  std::vector<bool> changes;
  toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  Tap(kCentre);
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.enabled());
  Tap(kCentre);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(check.enabled());
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));

  toggle.SetIsOnWithoutNotify(false);
  toggle.SetInteractable(false);
  Tap(kCentre);
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiTest, InputFieldTakesTypingWhileFocused) {
  SceneObject& o = Element("ifPassword", nullptr, {0, 0}, {400, 80});
  o.AddComponent<Image>();
  InputField& field = o.AddComponent<InputField>();
  Text& shown = Element("Text", &o, {0, 0}, {380, 60}).AddComponent<Text>();
  Text& hint = Element("Placeholder", &o, {0, 0}, {380, 60}).AddComponent<Text>();
  field.SetTextComponent(&shown);
  field.SetPlaceholder(&hint);
  field.SetContentType(InputContentType::Password);
  std::vector<std::string> changed, ended;
  field.onValueChanged.AddListener([&](const std::string& t) { changed.push_back(t); });
  field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

  input.TypeText("ignored");  // not focused yet
  Frame();
  EXPECT_EQ(field.text(), "");

  Tap(kCentre);
  EXPECT_TRUE(field.isFocused());
  input.TypeText("pa\xC3\xA9");  // a two-byte é erased as one character
  input.SetKey(Key::Backspace, true);
  input.SetKey(Key::Backspace, false);
  input.TypeText("ss");
  Frame();
  EXPECT_EQ(field.text(), "pass");
  EXPECT_EQ(shown.text(), "****");
  EXPECT_FALSE(hint.enabled());
  EXPECT_EQ(changed, (std::vector<std::string>{"pass"}));

  input.SetKey(Key::Enter, true);
  input.TypeText("x");  // after Enter: the edit is over
  Frame();
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"pass"}));
  EXPECT_EQ(field.text(), "pass");

  // A press anywhere else ends an edit too.
  Tap(kCentre);
  Tap({10, 10});
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended.size(), 2u);

  field.SetContentType(InputContentType::Standard);
  EXPECT_EQ(shown.text(), "pass");
}

struct JoystickTest : UiTest {
  // 200 x 200 at the screen centre: the radius is 100 pixels.
  SceneObject& stick = Element("variableJoystick", nullptr, {0, 0}, {200, 200});
  Joystick& joystick = [this]() -> Joystick& {
    stick.AddComponent<Image>();
    return stick.AddComponent<Joystick>();
  }();
  RectTransform& handle = RectTransform::Of(Element("Handle", &stick, {0, 0}, {80, 80}));
};

TEST_F(JoystickTest, DragGivesClampedDirectionAndReleaseReturnsToZero) {
  joystick.SetHandle(&handle);
  input.PressPointer(0, kCentre + Vec2{50, 0});
  Frame();
  EXPECT_TRUE(joystick.dragging());
  EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.5f);
  EXPECT_FLOAT_EQ(joystick.Vertical(), 0.0f);
  ExpectNear(handle.anchoredPosition(), {50, 0});

  // Far outside the stick: still its pointer, clamped to the unit circle.
  input.MovePointer(0, kCentre + Vec2{-600, 0});
  Frame();
  EXPECT_FLOAT_EQ(joystick.Horizontal(), -1.0f);
  input.MovePointer(0, kCentre + Vec2{300, 300});
  Frame();
  EXPECT_NEAR(joystick.Horizontal(), std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(joystick.Vertical(), std::sqrt(0.5f), 1e-5f);

  joystick.SetKeyboardAxis(-1, 0);  // ignored while a finger holds it
  Frame();
  EXPECT_GT(joystick.Horizontal(), 0.0f);

  input.ReleasePointer(0, kCentre + Vec2{300, 300});
  Frame();
  EXPECT_TRUE(input.primaryReleasedThisFrame());  // the stick's finger lifting is the release
  EXPECT_FALSE(joystick.dragging());
  EXPECT_FLOAT_EQ(joystick.Horizontal(), -1.0f);  // now the keyboard's
  joystick.SetKeyboardAxis(0, 0);
  EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.0f);
  ExpectNear(handle.anchoredPosition(), {0, 0});

  joystick.SetKeyboardAxis(2, -0.5f);  // each axis clamped on its own
  EXPECT_FLOAT_EQ(joystick.Horizontal(), 1.0f);
  EXPECT_FLOAT_EQ(joystick.Vertical(), -0.5f);
}

TEST_F(JoystickTest, DeadZoneAndSecondFinger) {
  joystick.SetDeadZone(0.2f);
  int clicks = 0;
  MakeButton("btnSkill", {400, -700}, {150, 150}, &clicks);

  input.PressPointer(0, kCentre + Vec2{15, 0});
  Frame();
  EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.0f);  // inside the dead zone
  input.MovePointer(0, kCentre + Vec2{0, 40});
  Frame();
  EXPECT_FLOAT_EQ(joystick.Vertical(), 0.4f);

  // Another finger taps a button and then the stick: neither moves the stick.
  Tap(kCentre + Vec2{400, -700}, 1);
  Tap(kCentre + Vec2{-90, 0}, 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(joystick.pointerId(), 0);
  EXPECT_FLOAT_EQ(joystick.Vertical(), 0.4f);

  stick.SetActive(false);  // switched off mid-drag
  EXPECT_FALSE(joystick.dragging());
  EXPECT_FLOAT_EQ(joystick.Vertical(), 0.0f);
}

TEST_F(UiTest, RectFollowsAnchorsPivotAndSize) {
  // Parent: 400 x 300 at the screen centre, so it spans x 340..740, y 810..1110.
  SceneObject& parent = Element("parent", nullptr, {0, 0}, {400, 300});
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect rect;        // local, relative to the pivot
    Vec2 bottomLeft;  // on screen
  };
  const Case cases[] = {
      {"pinned centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {490, 935}},
      {"pinned bottom-left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {0, 0, 100, 50}, {350, 830}},
      {"stretched with inset", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}, {0, 0}, {-190, -130, 380, 260}, {350, 830}},
      {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 60}, {0, 0}, {-200, -60, 400, 60}, {340, 1050}},
      {"right edge", {1, .5f}, {1, .5f}, {1, .5f}, {80, 80}, {-10, 0}, {-80, -40, 80, 80}, {650, 920}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& o = Element(c.name, &parent, c.anchored, c.sizeDelta);
    RectTransform& r = RectTransform::Of(o);
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    const Rect got = r.rect();
    EXPECT_NEAR(got.x, c.rect.x, 1e-3f);
    EXPECT_NEAR(got.y, c.rect.y, 1e-3f);
    EXPECT_NEAR(got.width, c.rect.width, 1e-3f);
    EXPECT_NEAR(got.height, c.rect.height, 1e-3f);
    ExpectNear(Xy(r.WorldCorners()[0]), c.bottomLeft);
    ExpectNear(Xy(r.WorldCorners()[2]), c.bottomLeft + Vec2{c.rect.width, c.rect.height});
  }
}

// Local moves are anchored moves, which is how popup windows slide in.
TEST_F(UiTest, AnchoredPositionIsTheLocalPosition) {
  SceneObject& window = Element("window", nullptr, {0, 0}, {600, 800});
  RectTransform& r = RectTransform::Of(window);
  window.transform().SetLocalPosition({0, 2500, 3});
  ExpectNear(r.anchoredPosition(), {0, 2500});
  ExpectNear(Xy(r.worldPosition()), kCentre + Vec2{0, 2500});

  r.SetAnchoredPosition({-1500, 0});
  EXPECT_EQ(window.transform().localPosition(), (Vec3{-1500, 0, 3}));  // depth kept
  ExpectNear(Xy(r.worldPosition()), kCentre + Vec2{-1500, 0});
}

// Scale and the lucky wheel's z rotation turn the rectangle about its pivot.
TEST_F(UiTest, ScaleAndRotationApplyAboutThePivot) {
  SceneObject& wheel = Element("wheel", nullptr, {0, 0}, {100, 100});
  RectTransform& r = RectTransform::Of(wheel);
  r.SetPivot({0, 0});
  wheel.transform().SetLocalEulerAngles({0, 0, 90});  // counter-clockwise on screen
  auto corners = r.WorldCorners();
  ExpectNear(Xy(corners[0]), kCentre);                  // the pivot stays
  ExpectNear(Xy(corners[3]), kCentre + Vec2{0, 100});   // bottom-right swings up
  ExpectNear(Xy(corners[1]), kCentre + Vec2{-100, 0});  // top-left swings left
  EXPECT_TRUE(r.ContainsScreenPoint(kCentre + Vec2{-50, 50}));
  EXPECT_FALSE(r.ContainsScreenPoint(kCentre + Vec2{50, 50}));

  wheel.transform().SetLocalEulerAngles({0, 0, 0});
  wheel.transform().SetLocalScale({2, 2, 1});
  ExpectNear(Xy(r.WorldCorners()[2]), kCentre + Vec2{200, 200});
  EXPECT_NEAR(r.rect().width, 100.0f, 1e-4f);  // the rect itself is unscaled
}

TEST_F(UiTest, CanvasScaleFollowsTheMatchRule) {
  struct Case {
    int width, height;
    float match;
    float scale;
  };
  const Case cases[] = {
      {1080, 1920, 0.0f, 1.0f},
      {540, 960, 0.5f, 0.5f},
      {2160, 1920, 0.0f, 2.0f},
      {2160, 1920, 1.0f, 1.0f},
      {2160, 1920, 0.5f, std::sqrt(2.0f)},
      {1080, 2340, 1.0f, 2340.0f / 1920.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
    rt.device().screenWidth = c.width;
    rt.device().screenHeight = c.height;
    canvas.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
    // The canvas root fills the screen, and one canvas unit is `scale` pixels.
    const Rect r = canvas.rectTransform().rect();
    EXPECT_NEAR(r.width * c.scale, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(r.height * c.scale, static_cast<float>(c.height), 1e-2f);
  }
  canvas.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
  canvas.SetConstantScaleFactor(3.0f);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 3.0f);

  CaptureSink log;
  canvas.SetReferenceResolution({0, 1920});
  canvas.SetConstantScaleFactor(-1.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning, "refused"), 2);
  EXPECT_EQ(canvas.referenceResolution(), (Vec2{1080, 1920}));
}

// What the flying coins rely on: on an overlay canvas a world position is a
// screen pixel, so moving a sprite between two elements' world positions moves
// it between their places on screen, on any screen.
TEST_F(UiTest, OverlayWorldPositionIsTheScreenPixel) {
  rt.device().screenWidth = 2160;
  rt.device().screenHeight = 3840;
  Frame();  // the canvas follows the screen at the start of the frame
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);

  SceneObject& icon = Element("imgCurrency", nullptr, {-120, -60}, {80, 80});
  RectTransform& iconRect = RectTransform::Of(icon);
  iconRect.SetAnchors({1, 1}, {1, 1});  // the top-right corner
  ExpectNear(Xy(iconRect.worldPosition()), {2160 - 240, 3840 - 120});
  ExpectNear(canvas.WorldToScreen(iconRect.worldPosition()), {1920, 3720});

  SceneObject& coin = Element("coin", nullptr, {0, 0}, {40, 40});
  RectTransform& coinRect = RectTransform::Of(coin);
  coinRect.SetAnchors({0, 0}, {0, 0});
  coinRect.SetWorldPosition(iconRect.worldPosition());
  ExpectNear(Xy(coinRect.worldPosition()), {1920, 3720});
  ExpectNear(Xy(coinRect.WorldCorners()[0]), {1920 - 40, 3720 - 40});  // 20 units = 40 px each way

  coin.AddComponent<Image>();
  EXPECT_EQ(ui.RaycastTopmost({1920, 3720}), coin.GetComponent<Image>());
  ExpectNear(Xy(canvas.ScreenToWorld({7, 9})), {7, 9});
}

// An overlay canvas takes the screen back at the start of every frame: after
// the screen changed size, and after something else moved it, its rectangle
// or what it hangs under.
TEST_F(UiTest, OverlayCanvasIsPlacedOverTheScreenAgainAfterAnyChange) {
  SceneObject& holder = rt.CreateObject("holder");
  canvasObject.transform().SetParent(&holder.transform(), false);
  SceneObject& corner = Element("corner", nullptr, {0, 0}, {10, 10});
  RectTransform::Of(corner).SetAnchors({1, 1}, {1, 1});
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the screen grew", [&] { rt.device().screenWidth = 2160, rt.device().screenHeight = 3840; }},
      {"the canvas moved",
       [&] {
         canvasObject.transform().SetLocalPosition({5, 5, 5});
       }},
      {"the canvas scaled",
       [&] {
         canvasObject.transform().SetLocalScale({3, 3, 3});
       }},
      {"its rectangle resized",
       [&] {
         canvas.rectTransform().SetSizeDelta({10, 10});
       }},
      {"its holder moved",
       [&] {
         holder.transform().SetPosition({100, -40, 2});
       }},
      {"its holder scaled",
       [&] {
         holder.transform().SetLocalScale({0.5f, 2, 1});
       }},
      {"the screen shrank", [&] { rt.device().screenWidth = 540, rt.device().screenHeight = 960; }},
  };
  for (const auto& [what, change] : changes) {
    change();
    Frame();
    const Vec2 screen{static_cast<float>(rt.device().screenWidth), static_cast<float>(rt.device().screenHeight)};
    ExpectNear(Xy(canvasObject.transform().position()), {screen.x / 2, screen.y / 2});
    ExpectNear(Xy(RectTransform::Of(corner).worldPosition()), screen);
  }
}

// A layout fitted to the safe area: anchors are the safe area over the screen
// size, and the rectangle then covers exactly the safe area, whatever the
// canvas scale.
TEST_F(UiTest, SafeAreaAnchorsCoverExactlyTheSafeArea) {
  DeviceFacts& device = rt.device();
  device.screenWidth = 1080;
  device.screenHeight = 2340;
  device.safeArea = {0, 63, 1080, 2340 - 63 - 132};  // a notch at the top, a bar at the bottom
  device.mobilePlatform = true;
  canvas.SetMatchWidthOrHeight(1.0f);  // scale 1.21875
  Frame();

  SceneObject& panel = Element("SafeArea", nullptr, {0, 0}, {0, 0});
  RectTransform& r = RectTransform::Of(panel);
  const Rect& safe = device.safeArea;
  const Vec2 screen{static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)};
  r.SetAnchors({safe.x / screen.x, safe.y / screen.y}, {safe.xMax() / screen.x, safe.yMax() / screen.y});
  EXPECT_LT(r.anchorMax().y, 1.0f);

  const auto corners = r.WorldCorners();
  ExpectNear(Xy(corners[0]), {0, 63}, 1e-2f);
  ExpectNear(Xy(corners[2]), {1080, 2208}, 1e-2f);

  // A top bar inside it ends at the notch, not at the screen's edge.
  SceneObject& bar = Element("TopUI", &panel, {0, 0}, {0, 150});
  RectTransform& barRect = RectTransform::Of(bar);
  barRect.SetAnchors({0, 1}, {1, 1});
  barRect.SetPivot({0.5f, 1});
  EXPECT_NEAR(barRect.WorldCorners()[2].y, 2208.0f, 1e-2f);
}

// A health bar over a character: drawn in the 3D scene at its transform, never
// hit by screen pointers.
TEST_F(UiTest, WorldSpaceCanvasPlacesByItsTransform) {
  SceneObject& bar = rt.CreateObject("HealthBar");
  bar.transform().SetPosition({1, 2, 3});
  Canvas& world = bar.AddComponent<Canvas>(CanvasRenderMode::WorldSpace);
  bar.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  world.rectTransform().SetSizeDelta({200, 40});
  SceneObject& fill = rt.CreateObject("healthBar", &bar);
  RectTransform::Of(fill).SetAnchors({0, 0}, {1, 1});
  RectTransform::Of(fill).SetSizeDelta({0, 0});
  Image& image = fill.AddComponent<Image>();
  image.SetType(ImageType::Filled);
  image.SetFillAmount(0.79f);

  EXPECT_FLOAT_EQ(world.scaleFactor(), 1.0f);
  const auto corners = RectTransform::Of(fill).WorldCorners();
  EXPECT_NEAR(corners[0].x, 0.0f, 1e-4f);
  EXPECT_NEAR(corners[0].y, 1.8f, 1e-4f);
  EXPECT_NEAR(corners[2].x, 2.0f, 1e-4f);
  EXPECT_NEAR(corners[2].z, 3.0f, 1e-4f);

  std::vector<std::string> drawn;
  ui.ForEachGraphic([&](Canvas& c, Graphic& g, const RectTransform::Placement&) {
    drawn.push_back((&c == &world ? "world:" : "overlay:") + g.sceneObject().name());
  });
  EXPECT_EQ(drawn, (std::vector<std::string>{"world:healthBar"}));
  EXPECT_EQ(ui.RaycastTopmost({1, 2}), nullptr);
}

TEST_F(UiTest, ImageFillIsClampedAndBadValuesAreRefused) {
  Image& image = Element("img_progress_reward", nullptr, {0, 0}, {10, 10}).AddComponent<Image>();
  image.SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
  image.SetFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);

  CaptureSink log;
  image.SetFillAmount(std::nanf(""));
  image.SetFillOrigin(2);  // horizontal fills have origins 0 and 1
  EXPECT_EQ(image.fillOrigin(), 0);
  image.SetFillMethod(FillMethod::Radial360);
  image.SetFillOrigin(2);
  EXPECT_EQ(image.fillOrigin(), 2);
  EXPECT_EQ(log.Count(LogLevel::Warning, "img_progress_reward"), 2);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
}

}  // namespace
}  // namespace engine
