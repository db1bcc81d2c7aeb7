// clang-format off: the layer check's test expects these lines where they are.
#include "game/session/probe_session.h"
#include "game/actors/bomb_controller.h"
#include "game/services/sound_manager.h"
#include "game/screens/top_ui.h"
#include "game/widgets/meter.h"
