#pragma once

// The names of the buttons of the skin shop, of the pre-level loadout and of
// the not-enough-coins offer. The layouts name their objects with them; the
// autoplay bot and scripted presses (--press) find the buttons by them, so a
// renamed button is renamed on both sides at once.
namespace content::names::shop {

inline constexpr const char* kSkinTab = "BtnSkin";
inline constexpr const char* kPetTab = "BtnPet";
inline constexpr const char* kTry = "BtnTryMe";
inline constexpr const char* kBuy = "BtnBuyMe";
inline constexpr const char* kClose = "BtnClose";

}  // namespace content::names::shop

namespace content::names::loadout {

inline constexpr const char* kFreeStart = "BtnNormalBomb";
inline constexpr const char* kTwoBombStart = "BtnSlotBomb";
inline constexpr const char* kSkillStart = "BtnSpecialBomb";

}  // namespace content::names::loadout

namespace content::names::not_enough_coins {

inline constexpr const char* kWatch = "BtnSawAds";
// Shown once the balance covers the price: back to the shop to buy.
inline constexpr const char* kBackToBuy = "BtnBackToBuy";
inline constexpr const char* kClose = "BtnClose";

}  // namespace content::names::not_enough_coins
