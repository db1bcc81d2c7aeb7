#pragma once

#include "content/figure_parts.h"
#include "content/item_looks.h"

// The game's figures as parts: the fighters (the player, the goblin enemies,
// the horned mini boss, the crowned boss), what each skin adds to the
// player, and the pets. The joints' names are the ones the clips of
// content/animations.cpp turn.
namespace content::figures {

using figure::Parts;

namespace joint {
inline constexpr const char* kPose = "Pose";  // the whole figure: leans, lifts, spins
inline constexpr const char* kBody = "Body";  // its shape wears the skin
inline constexpr const char* kHead = "Head";
inline constexpr const char* kArmL = "ArmL";
inline constexpr const char* kArmR = "ArmR";  // reaches for a held bomb
inline constexpr const char* kHandL = "HandL";
inline constexpr const char* kHandR = "HandR";
inline constexpr const char* kLegL = "LegL";
inline constexpr const char* kLegR = "LegR";
inline constexpr const char* kCape = "Cape";
inline constexpr const char* kSlingshot = "Slingshot";
inline constexpr const char* kTail = "Tail";
inline constexpr const char* kWingL = "WingL";
inline constexpr const char* kWingR = "WingR";
inline constexpr const char* kEarL = "EarL";
inline constexpr const char* kEarR = "EarR";
}  // namespace joint

enum class Fighter { Player, Enemy, MiniBoss, Boss };

// A fighter at scale 1, its root at the middle of its body (feet 1 below),
// facing +z. `body` dresses the Body shape. Every fighter but the boss holds
// a slingshot in its left hand.
Parts FighterParts(Fighter kind, const engine::Material* body);
// What a skin adds to the player's figure: its pattern, hanging from the
// Body, and its hat, from the Head.
Parts OutfitParts(const SkinWear& wear);
// A pet at scale 1, its root a little above the ground, facing +z.
Parts PetParts(const PetWear& wear);

// How far above its root the top of a fighter is (its head, crown or horns).
float TopOf(Fighter kind);

}  // namespace content::figures
