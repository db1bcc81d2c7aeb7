/*
 * Suspends navigation on each frame exactly while LevelInPlay holds; being disabled lifts the
 * suspension, since no later frame of this component would do so.
 */
#include "game/screens/focus_gate.h"

#include "engine/ui/ui_navigation.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/popup_base.h"
#include "game/screens/screens_covered.h"
#include "game/session/on_game_manager.h"

bool FocusGate::LevelInPlay() const {
  return OnGameManager::Exists() && !ScreensCovered() && ZKSDK::UI::TopmostOpenPopup(runtime()) == nullptr;
}

void FocusGate::OnFrame() { engine::UiSystem::Of(runtime()).navigation().SetSuspended(LevelInPlay()); }

void FocusGate::OnDisabled() { engine::UiSystem::Of(runtime()).navigation().SetSuspended(false); }
