#include "content/scenes.h"

#include "engine/runtime/runtime.h"

namespace content {

void RegisterContent(engine::Runtime& runtime) {
  // The start scene holds the managers that live for the whole run; each
  // arrives here with the part of the game it belongs to.
  runtime.scenes().Register(kStartScene, [](engine::Runtime& rt) { rt.CreateObject("Managers").KeepAcrossScenes(); });
}

}  // namespace content
