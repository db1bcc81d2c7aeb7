#include "content/scenes.h"

#include "content/init_scene.h"
#include "engine/runtime/runtime.h"

namespace content {

void RegisterContent(engine::Runtime& runtime) { runtime.scenes().Register(kStartScene, BuildInitScene); }

}  // namespace content
