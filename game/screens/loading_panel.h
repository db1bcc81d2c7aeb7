#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "framework/singleton/zk_singletons.h"

// The loading screen, and the one way from scene to scene. It lives in the
// start scene and survives every load:
//
//   LoadingPanel::Instance().GotoScene(SCENE_NAME::Game, [] { ... prepare the level ... });
//   ... the new scene, once it is ready: LoadingPanel::Instance().ActiveScene();
//
// A change fades the music out, covers the screen, loads the scene while the
// bar fills (half of the loader's progress while loading, then the rest over
// one second of physics steps), holds the full bar for 0.2 s of game time and
// runs the action in the new scene on the next physics step. The screen stays
// up until the new scene calls ActiveScene. The first completed change of the
// run also asks for the bottom banner.
//
// Both the filling and the action wait for physics steps, which do not run at
// time scale 0: whoever changes scene from a paused game lets time run first.
class LoadingPanel : public ZKSDK::Singleton::ZK_PersistentSingleton<LoadingPanel> {
 public:
  using Action = std::function<void()>;

  // The covering screen (its own top-most canvas) and its bar (a filled image).
  engine::Ref<engine::SceneObject> canvas;
  engine::Ref<engine::Image> progressbar;
  // Set once the bottom banner has been asked for.
  bool isLoad = false;

  // Changes to the scene named `scene` and runs `action` there. Refused, with
  // an error and nothing changed, for an unknown scene or a missing action;
  // refused with a warning while a change is running, so a second tap on a
  // button that changes scene cannot load twice.
  void GotoScene(const std::string& scene, Action action);
  // Hides the loading screen.
  void ActiveScene();
  // Whether the loading screen covers the screen now.
  bool IsShown() const { return canvas.get() != nullptr && canvas.get()->activeSelf(); }
  // Whether a change has started and not yet run its action.
  bool IsChangingScene() const { return _fadeOut.IsRunning() || _fadeIn.IsRunning(); }

  engine::Sequence FadeOutScene(std::string scene, Action action);
  engine::Sequence FadeInScene(Action action);

 protected:
  void OnCreated() override;

 private:
  // The bar's fill, kept here too: a panel without a bar paces the same.
  void SetFill(float amount);

  engine::SceneLoad _load;
  float _fill = 0.0f;
  engine::SequenceHandle _fadeOut;
  engine::SequenceHandle _fadeIn;
};
