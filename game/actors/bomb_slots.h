#pragma once

// The arena's twelve bomb slots, built once and reused for the whole level:
// slots 0 to kPlayerBombSlotsEnd - 1 lie on the player's side, the rest up to
// kBombSlotCount - 1 on the enemies'. A slot's index says its side.
inline constexpr int kBombSlotsPerSide = 6;
inline constexpr int kPlayerBombSlotsEnd = kBombSlotsPerSide;
inline constexpr int kBombSlotCount = 2 * kBombSlotsPerSide;
