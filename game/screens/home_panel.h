#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/singleton/zk_singletons.h"
#include "game/services/event_params.h"

class PlayerModelling;

// The home screen: the dressed player figure, the level number, the play and
// skin-shop buttons, and a video button paying an escalating currency reward
// (the k-th paid video pays entry min(k, N - 1) of the remote table). One per
// load of the home scene.
class HomePanel : public ZKSDK::Singleton::ZK_PersistentSingleton<HomePanel> {
 public:
  engine::Ref<engine::Button> btnSkin;
  engine::Ref<engine::Button> btnPlay;
  engine::Ref<engine::Button> btnVideo;
  // "+" and the amount the next video pays.
  engine::Ref<engine::Text> textCurrencyAds;
  engine::Ref<PlayerModelling> playerModelling;
  // The level number alone: stored level + 1.
  engine::Ref<engine::Text> txtLevel;
  // The title and the level plate over the figure (may be unset): they go
  // with it, so the figure a popup shows in its place (the shop's) stands
  // clear of them.
  engine::Ref<engine::SceneObject> titleBlock;
  EventParams eventParams;

  // The action of every change to the home scene: the home music fades in.
  void SetupHomePanel();
  // Shows the figure, idling; hides it (the settings and shop popups do,
  // while they are open). The title block comes and goes with it.
  void SetOnModel();
  void SetOffModel();
  // Dresses the figure in what the catalogue says it wears now.
  void SetUpModel();
  void SetTextLevel();
  // Points the caption at the reward the next video pays. An empty table
  // offers nothing: the caption is cleared and the error logged.
  void SetupVideoRewardButton();
  void OnPlayButtonClicked();
  void OnSkinButtonClicked();
  void OnVideoButtonClicked();
  // Coins fly from the video button; 2 s later the reward is stored, counted
  // and the caption moves on.
  void OnVideoCompleted();

  // The index of the reward the video offers now.
  int tmpRewardVideo() const { return _tmpRewardVideo; }

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  int _tmpRewardVideo = 0;
};
