/*
 * Wires the game's content into the engine runtime in one pass: texts and language, then hooks,
 * then scenes, popups and sprites. Scenes are handed over as builder functions under their names
 * rather than called here, so a new scene needs its own line in this list.
 */
#include "content/scenes.h"

#include "content/game_scene.h"
#include "content/home_scene.h"
#include "content/init_scene.h"
#include "content/item_catalogue.h"
#include "content/popups/admin_popups.h"
#include "content/popups/level_end_popups.h"
#include "content/popups/message_popups.h"
#include "content/popups/pause_popups.h"
#include "content/popups/shop_popups.h"
#include "content/string_tables.h"
#include "content/title_logo.h"
#include "engine/runtime/runtime.h"
#include "game/data/language_setting.h"
#include "game/screens/screen_hooks.h"
#include "game/services/framework_hooks.h"
#include "game/services/scene_name.h"

namespace content {

void RegisterContent(engine::Runtime& runtime) {
  // The tables go in before the start language is applied, so the texts are already there when it
  // is chosen.
  InstallStringTables(runtime.localization());
  language_setting::ApplyStartLanguage(runtime);
  InstallFrameworkHooks(runtime);
  InstallScreenHooks(runtime);
  runtime.scenes().Register(SCENE_NAME::Init, BuildInitScene);
  runtime.scenes().Register(SCENE_NAME::Home, BuildHomeScene);
  runtime.scenes().Register(SCENE_NAME::Game, BuildGameScene);
  RegisterMessagePopups(runtime);
  RegisterPausePopups(runtime);
  RegisterAdminPopups(runtime);
  RegisterLevelEndPopups(runtime);
  RegisterShopPopups(runtime);
  RegisterItemSprites(runtime);
  RegisterTitleSprites(runtime);
}

}  // namespace content
