#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/singleton/zk_singletons.h"

// The full-screen layer of a scene that darkens the screen and takes every
// touch while the game waits (a loading caption) or tells something (a notice
// with a close button). One per scene; hidden until asked.
//
//   OverlayUI::Instance().ShowOverlay("", false);   // loading
//   OverlayUI::Instance().OnBtnClose();             // hidden again
//
// Every field may be missing (an overlay made on demand has none); the
// operations then change what is there.
class OverlayUI : public ZKSDK::Singleton::ZK_Singleton<OverlayUI> {
 public:
  engine::Ref<engine::Text> textLoading;
  engine::Ref<engine::SceneObject> objNotify;
  engine::Ref<engine::Text> textNotify;
  engine::Ref<engine::Button> btnClose;
  // Blocks touches while enabled.
  engine::Ref<engine::Image> imgBlack;

  // Hides both, then shows the notice with `content` or the loading caption,
  // and darkens the screen.
  void ShowOverlay(const std::string& content, bool isNotify);
  void ShowNotify(const std::string& content);
  void ShowLoading();
  // Back to hidden: no black layer, notice or caption.
  void OnBtnClose();
  // Whether the black layer is up (an ad on its way, or a notice).
  bool IsShown() const;

 protected:
  void OnFirstFrame() override;

 private:
  void SetLoadingShown(bool shown);
  void SetNotifyShown(bool shown);
};
