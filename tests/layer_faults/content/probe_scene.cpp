// clang-format off: the layer check's test expects these lines where they are.
#include "content/probe_scene.h"
#include "app/command_line.h"
#include "game/session/on_game_manager.h"
#include "../app/game_app.h"
#include "engine/../app/game_app.h"
