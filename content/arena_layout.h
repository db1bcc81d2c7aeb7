#pragma once

#include <cmath>

#include "engine/math/vec3.h"

// Where things stand in the arena. World space is y-up; the player's side is
// -z, the enemies' side +z; the in-level camera stands behind the player
// looking along +z, so +x is the right of the screen. Characters walk arcs
// around the centre: a stick pushed right turns the player toward +x, and an
// enemy's positive direction turns it toward -x (its "left" border).
namespace content::arena {

inline constexpr engine::Vec3 kCentre{0.0f, 0.0f, 0.0f};
// Radius of the arcs the player and the enemies walk on.
inline constexpr float kWalkRadius = 6.0f;
// Characters' roots sit at the middle of their bodies, so an aim point one
// unit below a character (where throwers aim) lies on the ground at its feet
// and a thrown bomb comes down on the body, not short of it.
inline constexpr float kCharacterCentreHeight = 1.0f;
inline constexpr engine::Vec3 kPlayerStart{0.0f, kCharacterCentreHeight, -kWalkRadius};
// Borders stop the walkers this many degrees either side of their side's
// middle (BorderL on -x, BorderR on +x, one pair per side).
inline constexpr float kBorderAngle = 38.0f;
// The six bomb slots of a side lie on that side's walking arc, spread evenly
// across this many degrees either side of the middle, so walking picks them up.
inline constexpr float kSlotSpreadAngle = 32.0f;
// Bomb slots rest at this height above the ground (clear of it: a resting bomb
// touches nothing but the walkers).
inline constexpr float kSlotHeight = 0.4f;
// Enemy standing places on their arc, by enemy count (degrees from the middle,
// positive toward +x).
inline constexpr float kEnemyAngles[3][3] = {{0, 0, 0}, {-18, 18, 0}, {-28, 0, 28}};
// Boss skill areas lie on the player's arc, spread across the player's side.
inline constexpr float kSkillAreaSpreadAngle = 34.0f;
inline constexpr float kSkillAreaRadius = 1.3f;
// The boss stands in the middle of the enemies' arc: aim points turn on the
// walking radius, so nothing farther out could be hit.
inline constexpr float kBossRadius = kWalkRadius;
// The in-level camera rig and its field of view on 16:9.
inline constexpr engine::Vec3 kCameraPosition{0.0f, 9.0f, -16.0f};
inline constexpr engine::Vec3 kCameraEuler{32.0f, 0.0f, 0.0f};
inline constexpr float kCameraFieldOfView = 60.0f;

// A point on a side's walking arc: the middle of the player's side is -z, of
// the enemies' +z; positive angles lie toward +x on both.
enum class Side { Player, Enemies };
inline engine::Vec3 ArcPoint(Side side, float angleDegrees, float height, float radius = kWalkRadius) {
  const float a = angleDegrees * 3.14159265358979f / 180.0f;
  const float z = radius * std::cos(a);
  return {kCentre.x + radius * std::sin(a), height, kCentre.z + (side == Side::Player ? -z : z)};
}
// The facing (yaw, degrees) of someone standing there looking at the centre.
inline float FacingCentre(Side side, float angleDegrees) {
  return side == Side::Player ? -angleDegrees : 180.0f + angleDegrees;
}

}  // namespace content::arena
