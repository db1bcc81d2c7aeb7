#pragma once

#include "engine/math/vec2.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

class UiBurst;

// The bursts that celebrate on the screens: confetti of every colour and a
// fountain of coins, each a UiBurst whose pieces hang, hidden, on a small
// element centred at `at` in `parent` (build it after what it flies over).
//
//   ui::Confetti(rt, window, {0, 200}).Play();
namespace content::ui {

UiBurst& Confetti(engine::Runtime& rt, engine::SceneObject& parent, engine::Vec2 at);
UiBurst& CoinBurst(engine::Runtime& rt, engine::SceneObject& parent, engine::Vec2 at);

}  // namespace content::ui
