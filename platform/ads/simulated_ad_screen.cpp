/*
 * Builds the simulated ad's screen and the banner from engine UI objects, and hands back small
 * handles that refer to them. Each Open makes a canvas of its own, hangs the parts below it and
 * wires the buttons to the caller's functions. The screen keeps no time: its owner feeds it the
 * seconds left, enables the close button when the countdown ends, and calls Close. A button press
 * merely runs the caller's function and does not remove anything by itself.
 */
#include "platform/ads/simulated_ad_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/stretched.h"
#include "engine/ui/text.h"

namespace platform {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Stretched;
using engine::Vec2;

constexpr Color kBackdrop{0.06f, 0.06f, 0.09f, 1.0f};
constexpr Color kButton{0.22f, 0.22f, 0.28f, 1.0f};
constexpr Color kBanner{0.12f, 0.12f, 0.16f, 1.0f};

// A root that belongs to no scene: a scene load while an ad is up must not
// take the ad away under the network's feet.
SceneObject& TopCanvas(engine::Runtime& rt, const char* name, int sortOrder) {
  SceneObject& root = rt.CreateObject(name);
  root.SetHiddenNeverSaved();
  root.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
  return root;
}

// An element at `anchor` (fractions of the parent), `size` canvas units.
SceneObject& Element(engine::Runtime& rt, SceneObject& parent, const char* name, Vec2 anchor, Vec2 size) {
  SceneObject& o = rt.CreateObject(name, &parent);
  engine::RectTransform& r = engine::RectTransform::Of(o);
  // Both anchors are the same point, so the size delta is the element's whole size and does not
  // depend on the parent's.
  r.SetAnchors(anchor, anchor);
  r.SetSizeDelta(size);
  return o;
}

engine::Text& Label(engine::Runtime& rt, SceneObject& parent, const char* name, std::string text, int fontSize) {
  engine::Text& label = Stretched(rt, parent, name).AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(Color::White());
  return label;
}

engine::Button& MakeButton(engine::Runtime& rt, SceneObject& parent, const char* name, Vec2 anchor, Vec2 size,
                           std::string caption, std::function<void()> action) {
  SceneObject& o = Element(rt, parent, name, anchor, size);
  o.AddComponent<engine::Image>().SetColor(kButton);
  auto& button = o.AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(action));
  // The caption is a child of the button's object, so it moves, hides and goes away with it.
  Label(rt, o, "Caption", std::move(caption), 44);
  return button;
}

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::RewardedVideo: return "rewarded video";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Banner: return "banner";
  }
  return "ad";
}

}  // namespace

SimulatedAdScreen SimulatedAdScreen::Open(engine::Runtime& rt, AdFormat format, const std::string& networkName,
                                          Actions actions) {
  // Filled in step by step and returned by value. For an interstitial closeEarly_ stays empty, and
  // onCloseEarly is dropped unused.
  SimulatedAdScreen screen;
  screen.rewarded_ = format == AdFormat::RewardedVideo;
  SceneObject& root = TopCanvas(rt, "SimulatedAd", kSortOrder);
  screen.root_ = root;

  // Listed first, so it is drawn below everything else; as a raycast target
  // over the whole screen it takes every touch meant for the game.
  Stretched(rt, root, "Backdrop").AddComponent<engine::Image>().SetColor(kBackdrop);
  Label(rt, Element(rt, root, "Caption", {0.5f, 0.8f}, {900, 160}), "Text", "Ad", 120);
  Label(rt, Element(rt, root, "Network", {0.5f, 0.7f}, {900, 80}), "Text", networkName + " - " + FormatName(format),
        44);
  // The text starts empty; the first ShowSecondsLeft fills it, since shownSeconds_ starts at -1
  // and the clamped count is 0 or more.
  screen.countdown_ = Label(rt, Element(rt, root, "Countdown", {0.5f, 0.5f}, {900, 200}), "Text", "", 96);
  screen.close_ = MakeButton(rt, root, "Close", {0.88f, 0.94f}, {200, 110}, "Close", std::move(actions.onClose));
  // Stays disabled until EnableClose, so a press during the countdown does not reach onClose.
  screen.close_->SetInteractable(false);
  if (screen.rewarded_) {
    screen.closeEarly_ = MakeButton(rt, root, "CloseEarly", {0.5f, 0.12f}, {640, 130}, "Close now, no reward",
                                    std::move(actions.onCloseEarly));
  }
  return screen;
}

void SimulatedAdScreen::ShowSecondsLeft(double seconds) {
  engine::Text* text = countdown_.get();
  // Null before Open and once the text object is gone; there is nothing to update then.
  if (!text) return;
  // Rounds up, so the closing text waits until the time has really run out: 4.2 shows 5, 0.3 shows
  // 1, and 0 or a negative rest shows the final text. The owner does pass negative values, between
  // the end of the countdown and the automatic close.
  const int whole = static_cast<int>(std::ceil(std::max(0.0, seconds)));
  if (whole == shownSeconds_) return;
  shownSeconds_ = whole;
  if (whole > 0) {
    text->SetText(engine::Str(rewarded_ ? "Reward in " : "Ends in ", whole, " s"));
  } else {
    text->SetText(rewarded_ ? "Reward earned" : "Thanks for watching");
  }
}

void SimulatedAdScreen::EnableClose() {
  // Both references are tested because either button may be missing, as the close-early one is for
  // an interstitial.
  if (engine::Button* b = close_.get()) b->SetInteractable(true);
  // Closing early is over: the reward is already earned.
  if (engine::Button* b = closeEarly_.get()) b->sceneObject().SetActive(false);
}

void SimulatedAdScreen::Close() {
  if (SceneObject* root = root_.get()) root->runtime().Destroy(*root);
  // isOpen turns false at once, even though the object itself lasts until the end of the frame.
  root_.reset();
}

SimulatedBanner SimulatedBanner::Open(engine::Runtime& rt, std::function<void()> onClick) {
  SimulatedBanner banner;
  // One below the ad screen, 31999 against 32000, so a full-screen ad covers the banner and takes
  // its touches.
  SceneObject& root = TopCanvas(rt, "SimulatedBanner", SimulatedAdScreen::kSortOrder - 1);
  banner.root_ = root;
  SceneObject& strip = rt.CreateObject("Strip", &root);
  engine::RectTransform& r = engine::RectTransform::Of(strip);
  // Anchored from the bottom left to the bottom right corner: a width delta of 0 then means the
  // full width of the screen, and 150 is the height.
  r.SetAnchors({0, 0}, {1, 0});
  // With the pivot on the lower edge the strip rises from the bottom of the screen; a centred
  // pivot would push half of it below.
  r.SetPivot({0.5f, 0});
  r.SetSizeDelta({0, 150});
  strip.AddComponent<engine::Image>().SetColor(kBanner);
  auto& button = strip.AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  // Over every screen, but none of them: the focus keeps to the game's own.
  button.SetNavigable(false);
  Label(rt, strip, "Caption", "Ad - simulated banner", 40);
  return banner;
}

void SimulatedBanner::Close() {
  // On a banner that was not opened the reference is null and nothing happens, so LoadBanner can
  // call this before its first strip exists.
  if (SceneObject* root = root_.get()) root->runtime().Destroy(*root);
  root_.reset();
}

}  // namespace platform
