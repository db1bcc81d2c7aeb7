#pragma once

namespace engine {
class Runtime;
}

// Gives the framework beneath the game what it asks of it (ZKSDK::GameHooks):
// the sound setting and the button click, the message popup, the store page,
// and the ad manager's admin flag, overlay, analytics events and telemetry
// log. Called once per run, before the first scene loads (content's
// RegisterContent does).
void InstallFrameworkHooks(engine::Runtime& runtime);
