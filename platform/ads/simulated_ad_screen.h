#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "platform/ads/ad_mediation.h"

namespace engine {
class Button;
class Runtime;
class SceneObject;
class Text;
}  // namespace engine

namespace platform {

// The full-screen ad of the simulated network, made of engine UI so that the
// window's renderer draws it like any screen (headless it exists all the same
// and nobody looks at it): a top-most canvas with a dark backdrop that
// swallows every touch, the caption "Ad" with the network's name, a countdown,
// a close button that works once the countdown has ended and, for rewarded
// videos, a close-early button that gives up the reward.
class SimulatedAdScreen {
 public:
  struct Actions {
    std::function<void()> onClose;
    std::function<void()> onCloseEarly;  // rewarded videos only
  };

  // Drawn above every game canvas.
  static constexpr int kSortOrder = 32000;

  SimulatedAdScreen() = default;
  // Builds the screen; it lives until Close (or its runtime's end).
  static SimulatedAdScreen Open(engine::Runtime& runtime, AdFormat format, const std::string& networkName,
                                Actions actions);

  void ShowSecondsLeft(double seconds);
  void EnableClose();
  // Takes the screen away (at the end of the frame); further calls do nothing.
  void Close();

  bool isOpen() const { return root_.get() != nullptr; }
  engine::SceneObject* root() const { return root_.get(); }
  engine::Button* closeButton() const { return close_.get(); }
  // Null for an interstitial.
  engine::Button* closeEarlyButton() const { return closeEarly_.get(); }
  const engine::Text* countdown() const { return countdown_.get(); }

 private:
  engine::Ref<engine::SceneObject> root_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::Button> close_;
  engine::Ref<engine::Button> closeEarly_;
  bool rewarded_ = false;
  // The whole seconds the countdown shows (-1 before the first), so the text is
  // made again only when it changes, not every frame.
  int shownSeconds_ = -1;
};

// The simulated banner: a strip along the bottom of the screen, above the
// game's canvases; a click on it is the banner's click.
class SimulatedBanner {
 public:
  SimulatedBanner() = default;
  static SimulatedBanner Open(engine::Runtime& runtime, std::function<void()> onClick);
  void Close();

  bool isOpen() const { return root_.get() != nullptr; }
  engine::SceneObject* root() const { return root_.get(); }

 private:
  engine::Ref<engine::SceneObject> root_;
};

}  // namespace platform
