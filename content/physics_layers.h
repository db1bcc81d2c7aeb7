#pragma once

namespace engine {
class Physics;
}

// The game scene's collision layers. A thrown bomb bursts on the first thing
// it touches, so it must only be able to touch what a bomb should hit: the
// characters and the ground. It passes the other bombs (waiting at home or in
// a hand), the borders that stop the walkers, and the burst and skill areas,
// which only hurt characters.
namespace content::layers {

inline constexpr int kScenery = 0;  // the ground
inline constexpr int kCharacters = 1;
inline constexpr int kBombs = 2;
inline constexpr int kBorders = 3;
inline constexpr int kAreas = 4;  // burst areas of bombs, the boss's skill areas

void Configure(engine::Physics& physics);

}  // namespace content::layers
