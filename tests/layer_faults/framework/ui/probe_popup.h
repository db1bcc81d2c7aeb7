// clang-format off: the layer check's test expects these lines where they are.
#pragma once
#include "engine/core/ref.h"
#include "game/services/sound_manager.h"
