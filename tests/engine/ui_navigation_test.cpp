#include "engine/ui/ui_navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_shield.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Three rows of buttons on a 1080 x 1920 overlay canvas (canvas units are
// pixels, positions from the screen's centre), the middle row a little out of
// line as a hand-made layout would be:
//
//          A(-300, 400)          B(300, 400)
//   C(-300, 10)    D(0, -10)     E(300, 0)
//                  F(0, -400)
struct Navigation : ::testing::Test {
  Runtime rt;
  Input& input = Input::Of(rt);
  UiSystem& ui = UiSystem::Of(rt);
  UiNavigation& nav = ui.navigation();
  SceneObject& canvasObject = rt.CreateObject("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
  std::vector<int> clicks = std::vector<int>(6, 0);
  std::vector<Button*> buttons;

  Navigation() {
    const Vec2 at[] = {{-300, 400}, {300, 400}, {-300, 10}, {0, -10}, {300, 0}, {0, -400}};
    for (int i = 0; i < 6; ++i) {
      SceneObject& o = Element(std::string(1, static_cast<char>('A' + i)), canvasObject, at[i], {200, 120});
      o.AddComponent<Image>();
      Button& b = o.AddComponent<Button>();
      b.onClick.AddListener([this, i] { ++clicks[static_cast<std::size_t>(i)]; });
      buttons.push_back(&b);
    }
    Frame();
  }

  SceneObject& Element(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
    SceneObject& o = rt.CreateObject(name, &parent);
    RectTransform& r = RectTransform::Of(o);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return o;
  }
  // A popup: a full-screen backdrop that takes the touch, with one button.
  Button& OpenPopup() {
    SceneObject& popup = Element("Popup", canvasObject, {0, 0}, {0, 0});
    RectTransform::Of(popup).SetAnchors({0, 0}, {1, 1});
    popup.AddComponent<Image>();
    SceneObject& ok = Element("Ok", popup, {0, -200}, {300, 120});
    ok.AddComponent<Image>();
    return ok.AddComponent<Button>();
  }
  void Key(Key key) {
    input.SetKey(key, true);
    Frame();
    input.SetKey(key, false);
    Frame();
  }
  std::string Focused() const {
    const Selectable* s = nav.focused();
    return s ? s->sceneObject().name() : "none";
  }
  void Frame() { rt.Tick(0.02); }
};

TEST_F(Navigation, TabWalksTheControlsInReadingOrderAndEnterTapsTheFocusedOne) {
  EXPECT_EQ(Focused(), "none") << "hidden until a navigation key is used";
  std::string order;
  for (int i = 0; i < 7; ++i) {
    Key(Key::Tab);
    order += Focused();
  }
  EXPECT_EQ(order, "ABCDEFA");

  input.SetKey(Key::Shift, true);
  Key(Key::Tab);
  Key(Key::Tab);
  input.SetKey(Key::Shift, false);
  EXPECT_EQ(Focused(), "E");

  Key(Key::Enter);  // the tap is injected, and clicks the frame after
  Frame();
  EXPECT_EQ(clicks, (std::vector<int>{0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(Focused(), "E") << "its own tap leaves the focus shown";
}

TEST_F(Navigation, ArrowsMoveToTheNearestControlThatWayAndStopAtTheEdge) {
  struct Step {
    engine::Key key;
    const char* to;
  };
  // From A (the first key shows the focus there).
  const Step steps[] = {{Key::Down, "A"}, {Key::Down, "C"},  {Key::Right, "D"}, {Key::Down, "F"},  {Key::Down, "F"},
                        {Key::Up, "D"},   {Key::Right, "E"}, {Key::Up, "B"},    {Key::Right, "B"}, {Key::Left, "A"}};
  for (const Step& step : steps) {
    Key(step.key);
    EXPECT_EQ(Focused(), step.to);
  }
}

TEST_F(Navigation, OnlyTheTopmostScreenIsReachedAndTheFocusFollowsIt) {
  Key(Key::Tab);
  Key(Key::Tab);
  ASSERT_EQ(Focused(), "B");
  Button& ok = OpenPopup();
  Frame();
  EXPECT_EQ(Focused(), "Ok") << "B is under the backdrop now";
  EXPECT_EQ(nav.Focusable(), (std::vector<Selectable*>{&ok}));

  // A popup on its way out is deaf: nothing of it, and nothing under it.
  ok.sceneObject().transform().parent()->sceneObject().AddComponent<PointerShield>();
  Frame();
  EXPECT_EQ(Focused(), "none");
  EXPECT_TRUE(nav.shown());
  rt.Destroy(ok.sceneObject().transform().parent()->sceneObject());
  Frame();
  Frame();
  EXPECT_EQ(Focused(), "A") << "back on the screen, at the first control";

  buttons[1]->SetInteractable(false);
  buttons[3]->sceneObject().SetActive(false);
  buttons[4]->SetNavigable(false);  // a finger finds it, the focus does not
  std::vector<std::string> names;
  for (Selectable* s : nav.Focusable()) names.push_back(s->sceneObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "F"}));
}

// A popup that slides down into place shows its lowest button first: the
// focus that went to it moves on to the popup's first button as it comes in.
TEST_F(Navigation, TheFocusOnASlidingPopupSettlesOnItsFirstButton) {
  Key(Key::Tab);
  ASSERT_EQ(Focused(), "A");
  SceneObject& popup = Element("Popup", canvasObject, {0, 1200}, {1080, 1920});
  popup.AddComponent<Image>();
  for (const auto& [name, y] : {std::pair{"Top", 300.0f}, std::pair{"Bottom", -300.0f}}) {
    SceneObject& b = Element(name, popup, {0, y}, {300, 120});
    b.AddComponent<Image>();
    b.AddComponent<Button>();
  }
  Frame();
  EXPECT_EQ(Focused(), "Bottom") << "Top is still above the screen";
  for (float y = 900; y >= 0; y -= 300) {
    RectTransform::Of(popup).SetAnchoredPosition({0, y});
    Frame();
  }
  Frame();
  EXPECT_EQ(Focused(), "Top");
  Key(Key::Down);
  Frame();
  EXPECT_EQ(Focused(), "Bottom") << "at rest, the keys move it as ever";
}

TEST_F(Navigation, APointerHidesTheFocusAndSuspendedTheKeysDoNothing) {
  Key(Key::Tab);
  ASSERT_EQ(Focused(), "A");
  input.PressPointer(0, {10, 10});
  input.ReleasePointer(0, {10, 10});
  Frame();
  EXPECT_EQ(Focused(), "none");

  Key(Key::Enter);
  EXPECT_EQ(Focused(), "A") << "with the focus hidden, Enter only shows it";
  EXPECT_EQ(clicks[0], 0);

  nav.SetSuspended(true);
  EXPECT_EQ(Focused(), "none");
  Key(Key::Tab);
  Key(Key::Enter);
  Frame();
  EXPECT_EQ(Focused(), "none");
  EXPECT_EQ(clicks, std::vector<int>(6, 0));
}

// While a field is edited its keys are its own: Enter submits it and taps
// nothing, the arrows stay; Tab ends the edit and moves on.
TEST_F(Navigation, AFieldBeingEditedKeepsItsKeysButTab) {
  SceneObject& fieldObject = Element("Field", canvasObject, {0, 700}, {400, 100});
  fieldObject.AddComponent<Image>();
  InputField& field = fieldObject.AddComponent<InputField>();
  int submitted = 0;
  field.onEndEdit.AddListener([&](const std::string&) { ++submitted; });
  Frame();
  Key(Key::Tab);
  ASSERT_EQ(Focused(), "Field");
  Key(Key::Enter);
  Frame();
  ASSERT_EQ(ui.focusedField(), &field) << "a tap on a field starts its edit";

  Key(Key::Down);
  EXPECT_EQ(Focused(), "Field");
  Key(Key::Enter);
  Frame();
  EXPECT_EQ(submitted, 1);
  EXPECT_EQ(clicks, std::vector<int>(6, 0));

  Key(Key::Enter);  // a new edit
  Frame();
  ASSERT_EQ(ui.focusedField(), &field);
  Key(Key::Tab);
  EXPECT_EQ(ui.focusedField(), nullptr);
  EXPECT_EQ(Focused(), "A");
}

// A cancelled pointer lets go of what it pressed, clicks nothing and is no
// primary release.
TEST_F(Navigation, ACancelledPointerClicksNothing) {
  const Vec2 a = {240, 1360};  // A's centre on the screen
  input.PressPointer(3, a);
  Frame();
  ASSERT_EQ(buttons[0]->visualState(), SelectableState::Pressed);
  input.CancelPointer(3, a);
  Frame();
  EXPECT_EQ(buttons[0]->visualState(), SelectableState::Normal);
  EXPECT_EQ(clicks[0], 0);
  EXPECT_FALSE(input.primaryReleasedThisFrame());
  EXPECT_FALSE(input.primaryDown());
  ASSERT_NE(input.FindPointer(3), nullptr);
  EXPECT_TRUE(input.FindPointer(3)->cancelled);
}

}  // namespace
}  // namespace engine
