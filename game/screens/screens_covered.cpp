#include "game/screens/screens_covered.h"

#include "framework/ads/ads_manager.h"
#include "game/screens/loading_panel.h"
#include "game/screens/overlay_ui.h"

bool ScreensCovered() {
  // (A change still running behind a scene that has uncovered itself is no cover.)
  if (LoadingPanel::Exists() && LoadingPanel::Instance().IsShown()) return true;
  if (AdsManager::Exists() && AdsManager::Instance().IsShowingAds()) return true;
  return OverlayUI::Exists() && OverlayUI::Instance().IsShown();
}
