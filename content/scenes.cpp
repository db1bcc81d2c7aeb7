#include "content/scenes.h"

#include "content/game_scene.h"
#include "content/init_scene.h"
#include "content/popups/message_popups.h"
#include "engine/runtime/runtime.h"
#include "game/services/framework_hooks.h"

namespace content {

void RegisterContent(engine::Runtime& runtime) {
  InstallFrameworkHooks(runtime);
  runtime.scenes().Register(kStartScene, BuildInitScene);
  runtime.scenes().Register(kGameScene, BuildGameScene);
  RegisterMessagePopups(runtime);
}

}  // namespace content
