#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vec3.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script_component.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/game_hooks.h"
#include "framework/ui/pop_up_animate.h"
#include "framework/ui/popup_base.h"

// The base of every popup: the root component of a popup template. Enabling it
// animates its window in, Close animates it out and then destroys (or only
// deactivates) the popup. One live instance per popup class is registered.
//
//   class GameWinPopup : public ZKSDK::UI::PopupUI<GameWinPopup> {
//    protected:
//     void OnCreated() override {
//       PopupUI::OnCreated();
//       if (destroyRequested()) return;  // a second copy that removed itself
//       ... wire the buttons ...
//     }
//     void WillShowContent() override { ... fill the texts ... }
//   };
//   UIHelper::ShowPopUp(POPUP_NAME::GameWin);  // under "Popups"
//   GameWinPopup::instance()->Close();
//
// Every show and hide tween runs on unscaled time, so popups animate while the
// game is paused at time scale 0; none sets an ease (the tween default applies).
// While a popup animates out it takes no pointer events (PopupBase::closing).
namespace ZKSDK::UI {

template <class T>
class PopupUI : public PopupBase {
 public:
  // Invoked when the close has finished, before the popup goes away.
  std::function<void()> OnClose;
  PopUpAnimate animate = PopUpAnimate::SLIDEDOWN;
  // Game seconds an AUTO_CLOSE popup stays open.
  float autoCloseTime = 5.0f;
  // Set on the template. The base does not use backGround; FADEIN fades
  // fadeGround; window is the panel that is shown, hidden and animated.
  engine::Ref<engine::Image> backGround;
  engine::Ref<engine::Image> fadeGround;
  engine::Ref<engine::SceneObject> window;
  // Destroy the popup when its close finishes; else only deactivate it.
  bool destroyOnClose = true;
  // Seconds of every show and hide tween.
  float animateTime = 0.3f;
  // Slide distances, in the window's local units.
  float _moveY = 2500.0f;
  float _moveX = 1500.0f;

  // The registered live instance of T, or nullptr.
  static T* instance() { return instantiated ? _instance().get() : nullptr; }

  // Only on an active popup: the click sound (not for AUTO_CLOSE), then the
  // hide sequence. Ignored while a close is already under way. Overrides run
  // this as part of their own.
  void Close() override;
  // Just before the show animation starts: fill the content here.
  virtual void WillShowContent() {}
  // When the show tween completes (kinds that slide or scale).
  virtual void DidShowContent() {}
  // The close's end: OnClose, then deactivation or unregistration and
  // destruction. Overrides run this as part of their own.
  virtual void OnAnimationCloseFinish();

  // Waits autoCloseTime seconds of game time, then closes through this base's
  // Close, never an override: a popup closing by itself plays no click.
  engine::Sequence IEAutoClose();
  // Sets the kind's start state and starts its show tween (nothing without a
  // window, not even WillShowContent).
  engine::Sequence IEShowPopup();
  // Starts the kind's hide tween, whose completion finishes the close. Without
  // a window, or for a kind with no hide tween, the close finishes at once.
  engine::Sequence IEHidePopup();

 protected:
  // Hides the window and registers this popup, unless another instance of T
  // is registered: then this component removes itself (destroyRequested()
  // turns true) and takes no further part.
  void OnCreated() override;
  // Each time the popup is (re)activated: shows the window and plays the show
  // sequence; AUTO_CLOSE also starts its auto-close.
  void OnEnabled() override;
  // Releases the registration if this popup holds it.
  void OnDestroyed() override;

  // The running auto-close sequence, so that it can be restarted.
  engine::SequenceHandle _autoClose;

 private:
  bool IsRegistered() const { return _instance().get() == static_cast<const T*>(this); }
  void StartShowTween(engine::Transform& t);
  // False when the kind has no hide tween.
  [[nodiscard]] bool StartHideTween(engine::Transform& t);
  engine::Tween FadeGroundTo(engine::Image& image, float alpha);
  // `step` on this popup, as a tween's completion owned by the popup: the
  // tween's target (the window) may outlive this component, and then the step
  // is skipped.
  std::function<void()> Later(void (PopupUI::*step)());

  // Per thread, like the current runtime the popup lives in. (A function static:
  // gcc 12 cannot define a thread_local inline member of a class template.)
  static engine::Ref<T>& _instance() {
    static thread_local engine::Ref<T> registered;
    return registered;
  }
  static inline thread_local bool instantiated = false;
};

// --- implementation ----------------------------------------------------------

template <class T>
void PopupUI<T>::OnCreated() {
  if (engine::SceneObject* w = window.get()) w->SetActive(false);
  if (instance() == nullptr) {
    _instance() = static_cast<T*>(this);
    instantiated = true;
  } else {
    runtime().Destroy(*this);
  }
}

template <class T>
void PopupUI<T>::OnEnabled() {
  SetClosing(false);
  if (engine::SceneObject* w = window.get()) w->SetActive(true);
  StartSequence(IEShowPopup());
  if (animate == PopUpAnimate::AUTO_CLOSE) _autoClose = StartSequence(IEAutoClose());
}

template <class T>
void PopupUI<T>::OnDestroyed() {
  if (IsRegistered()) {
    _instance().reset();
    instantiated = false;
  }
}

template <class T>
void PopupUI<T>::Close() {
  if (!sceneObject().activeInHierarchy() || closing()) return;
  if (animate != PopUpAnimate::AUTO_CLOSE) GameHooks::Of(runtime()).playButtonClick();
  StartSequence(IEHidePopup());
}

template <class T>
void PopupUI<T>::OnAnimationCloseFinish() {
  if (OnClose) {
    // A copy: the callback may replace OnClose or tear the popup down.
    const std::function<void()> callback = OnClose;
    callback();
  }
  if (!destroyOnClose) {
    sceneObject().SetActive(false);
    // The close is over: a kept popup may be closed again (shown or not).
    SetClosing(false);
    return;
  }
  if (IsRegistered()) {
    _instance().reset();
    instantiated = false;
  }
  runtime().Destroy(sceneObject());
}

template <class T>
engine::Sequence PopupUI<T>::IEAutoClose() {
  co_await engine::WaitSeconds(autoCloseTime);
  PopupUI<T>::Close();
}

template <class T>
engine::Sequence PopupUI<T>::IEShowPopup() {
  engine::SceneObject* w = window.get();
  if (!w) co_return;
  WillShowContent();
  StartShowTween(w->transform());
  co_await engine::NextFrame{};
}

template <class T>
engine::Sequence PopupUI<T>::IEHidePopup() {
  // Closing lasts from here until the finishing step (or the popup is enabled
  // again), so that the finishing step runs once per close.
  if (closing()) co_return;
  SetClosing(true);
  engine::SceneObject* w = window.get();
  if (!w || !StartHideTween(w->transform())) {
    OnAnimationCloseFinish();
    co_return;
  }
  co_await engine::NextFrame{};
}

template <class T>
void PopupUI<T>::StartShowTween(engine::Transform& t) {
  engine::Tweens& tweens = engine::Tweens::Of(runtime());
  const engine::Vec3 p = t.localPosition();
  switch (animate) {
    case PopUpAnimate::SLIDEDOWN:
      t.SetLocalPosition({p.x, _moveY, p.z});
      tweens.LocalMoveAxis(t, engine::Axis::Y, 0.0f, animateTime)
          .SetUnscaledTime()
          .OnComplete(*this, Later(&PopupUI::DidShowContent));
      break;
    case PopUpAnimate::SLIDERIGHT:
      t.SetLocalPosition({-_moveX, p.y, p.z});
      tweens.LocalMoveAxis(t, engine::Axis::X, 0.0f, animateTime)
          .SetUnscaledTime()
          .OnComplete(*this, Later(&PopupUI::DidShowContent));
      break;
    case PopUpAnimate::SLIDELEFT:
      t.SetLocalPosition({_moveX, p.y, p.z});
      tweens.LocalMoveAxis(t, engine::Axis::X, 0.0f, animateTime)
          .SetUnscaledTime()
          .OnComplete(*this, Later(&PopupUI::DidShowContent));
      break;
    case PopUpAnimate::SCALEUP:
      t.SetLocalScale({0.0f, 0.0f, 0.0f});
      tweens.Scale(t, 1.0f, animateTime).SetUnscaledTime().OnComplete(*this, Later(&PopupUI::DidShowContent));
      break;
    case PopUpAnimate::SCALEDOWN:
      t.SetLocalScale({10.0f, 10.0f, 1.0f});
      tweens.Scale(t, 1.0f, animateTime).SetUnscaledTime().OnComplete(*this, Later(&PopupUI::DidShowContent));
      break;
    case PopUpAnimate::FADEIN:
      // The fade only clears the layer: the content is in place from the start.
      if (engine::Image* fade = fadeGround.get()) {
        fade->SetColor(engine::Color::Black());
        FadeGroundTo(*fade, 0.0f);
      }
      break;
    case PopUpAnimate::NONE:
    case PopUpAnimate::SCALEROTATE:
    case PopUpAnimate::AUTO_CLOSE:
    case PopUpAnimate::FADE_SLIDE: break;
  }
}

template <class T>
bool PopupUI<T>::StartHideTween(engine::Transform& t) {
  engine::Tweens& tweens = engine::Tweens::Of(runtime());
  engine::Tween hide;
  switch (animate) {
    case PopUpAnimate::SLIDEDOWN: hide = tweens.LocalMoveAxis(t, engine::Axis::Y, _moveY, animateTime); break;
    case PopUpAnimate::SLIDERIGHT: hide = tweens.LocalMoveAxis(t, engine::Axis::X, -_moveX, animateTime); break;
    case PopUpAnimate::SLIDELEFT: hide = tweens.LocalMoveAxis(t, engine::Axis::X, _moveX, animateTime); break;
    case PopUpAnimate::SCALEUP: hide = tweens.Scale(t, 0.0f, animateTime); break;
    case PopUpAnimate::SCALEDOWN: hide = tweens.Scale(t, 10.0f, animateTime); break;
    case PopUpAnimate::FADEIN:
      if (engine::Image* fade = fadeGround.get()) hide = FadeGroundTo(*fade, 1.0f);
      break;
    case PopUpAnimate::NONE:
    case PopUpAnimate::SCALEROTATE:
    case PopUpAnimate::AUTO_CLOSE:
    case PopUpAnimate::FADE_SLIDE: break;
  }
  // Also covers a kind read from bad data (a value outside the enumeration).
  if (!hide) return false;
  hide.SetUnscaledTime().OnComplete(*this, Later(&PopupUI::OnAnimationCloseFinish));
  return true;
}

template <class T>
engine::Tween PopupUI<T>::FadeGroundTo(engine::Image& image, float alpha) {
  engine::Image* target = &image;  // the tween calls these only while the image lives
  return engine::Tweens::Of(runtime())
      .Value(
          image, [target] { return target->alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha, animateTime)
      .SetUnscaledTime();
}

template <class T>
std::function<void()> PopupUI<T>::Later(void (PopupUI::*step)()) {
  return [this, step] { (this->*step)(); };
}

}  // namespace ZKSDK::UI
