#pragma once

namespace engine {
class Runtime;
}

// Gives the folders beneath the screens what they ask of them: the framework's
// message popup and ad overlay (ZKSDK::GameHooks), and the services' way to
// the home screen (ServiceHooks). Called once per run, before the first scene
// loads, beside InstallFrameworkHooks (content's RegisterContent does).
void InstallScreenHooks(engine::Runtime& runtime);
