#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The start scene "Init": the managers that live for the whole run, each on
// its own object under one root that survives scene loads.
void BuildInitScene(engine::Runtime& runtime);

}  // namespace content
