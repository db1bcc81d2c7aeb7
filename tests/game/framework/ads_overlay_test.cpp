#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui_system.h"
#include "game/screens/overlay_ui.h"
#include "services/support/overlay_stage.h"

namespace {

struct OverlayState {
  bool black;
  bool loading;
  bool notify;
  bool operator==(const OverlayState&) const = default;
};

OverlayState StateOf(const OverlayUI& o) {
  return {o.imgBlack->enabled(), o.textLoading->sceneObject().activeSelf(), o.objNotify->activeSelf()};
}

// The overlay the ad manager raises while it asks for an ad: loading (black
// layer and caption) or notice (black layer and box), and back to hidden.
TEST(OverlayUI, ShowsLoadingOrANoticeOverABlackLayerAndHidesAgain) {
  engine::Runtime rt;
  OverlayUI& overlay = game_testing::PlaceOverlay(rt);
  EXPECT_EQ(&OverlayUI::Instance(), &overlay);
  EXPECT_EQ(StateOf(overlay), (OverlayState{false, false, false}));

  overlay.ShowOverlay("", false);
  EXPECT_EQ(StateOf(overlay), (OverlayState{true, true, false}));
  overlay.ShowOverlay("No video right now", true);  // hides the caption first
  EXPECT_EQ(StateOf(overlay), (OverlayState{true, false, true}));
  EXPECT_EQ(overlay.textNotify->text(), "No video right now");
  overlay.OnBtnClose();
  EXPECT_EQ(StateOf(overlay), (OverlayState{false, false, false}));
}

TEST(OverlayUI, TheNoticesCloseButtonHidesItAndTheBlackLayerTakesTouchesWhileUp) {
  engine::Runtime rt;
  OverlayUI& overlay = game_testing::PlaceOverlay(rt);
  rt.Tick(0.02);  // first frame: the close button is wired
  overlay.ShowOverlay("Saved", true);
  const engine::Vec2 centre{540, 960};
  EXPECT_EQ(engine::UiSystem::Of(rt).RaycastTopmost({10, 10}), overlay.imgBlack.get());

  engine::Input::Of(rt).PressPointer(0, centre);
  engine::Input::Of(rt).ReleasePointer(0, centre);
  rt.Tick(0.02);
  EXPECT_EQ(StateOf(overlay), (OverlayState{false, false, false}));
  EXPECT_EQ(engine::UiSystem::Of(rt).RaycastTopmost({10, 10}), nullptr);
}

// An overlay may lack any of its elements (one made on demand has none): the
// missing ones are skipped, the others still change.
TEST(OverlayUI, AnOverlayMissingElementsChangesWhatIsThere) {
  engine::Runtime rt;
  OverlayUI& overlay = game_testing::PlaceOverlay(rt);
  engine::SceneObject& loading = overlay.textLoading->sceneObject();
  engine::Image& black = *overlay.imgBlack;
  overlay.textLoading.reset();
  overlay.imgBlack.reset();

  overlay.ShowOverlay("", false);
  overlay.ShowOverlay("Saved", true);
  EXPECT_FALSE(loading.activeSelf());
  EXPECT_FALSE(black.enabled());
  EXPECT_TRUE(overlay.objNotify->activeSelf());
  EXPECT_EQ(overlay.textNotify->text(), "Saved");
  overlay.OnBtnClose();
  EXPECT_FALSE(overlay.objNotify->activeSelf());
}

}  // namespace
