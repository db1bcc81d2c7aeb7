#pragma once

namespace engine {
class Runtime;
}

// Gives the framework beneath the game what the services answer of it
// (ZKSDK::GameHooks): the sound setting and the button click, the store page,
// and the ad manager's admin flag, analytics events and telemetry log; the
// screens install the popups' part (InstallScreenHooks). Called once per run,
// before the first scene loads (content's RegisterContent does).
void InstallFrameworkHooks(engine::Runtime& runtime);
