#pragma once

#include <functional>

#include "engine/core/log.h"
#include "engine/runtime/run_scoped.h"

// What the game's services ask of the folders above them, which they cannot
// name: the screens fill these in once per run, at start-up, where they place
// their own hooks (InstallScreenHooks):
//
//   ServiceHooks::Of(runtime).leaveStartScene = [] { scene_changes::LeaveStartScene(); };
//
// A hook left unset says so in the log and does nothing else.
struct ServiceHooks {
  // How AnalyticHelper leaves the start scene: the change to the home screen
  // through the loading panel, with the home panel's set-up as its action,
  // unless a change the run asked for is already on its way.
  std::function<void()> leaveStartScene = [] {
    engine::log::Warning("ServiceHooks: no way to the home screen is installed; staying on this scene");
  };

  // The hooks of this run.
  static ServiceHooks& Of(engine::Runtime& runtime) { return engine::RunScoped<ServiceHooks>(runtime); }
};
