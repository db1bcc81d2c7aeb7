#pragma once

#include <cstdint>

// A bomb's kind; what it does on a hit is the target's business: ice freezes
// and slow slows an enemy, fire deals 2 to the boss.
enum class TypeBomb : std::int32_t { Normal = 0, Ice = 1, Fire = 2, Slow = 3 };
