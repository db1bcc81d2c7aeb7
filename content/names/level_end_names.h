#pragma once

// The names of the buttons of the popups that end a level: the win and lose
// popups, the lucky spin and the unlock popup. The layouts name their objects
// with them; the autoplay bot and scripted presses (--press) find the buttons
// by them, so a renamed button is renamed on both sides at once.
namespace content::names::win {

inline constexpr const char* kClaimByVideo = "BtnClaimByVideo";
inline constexpr const char* kNext = "BtnNext";
inline constexpr const char* kUnlockReward = "BtnUnlockReward";

}  // namespace content::names::win

namespace content::names::lose {

inline constexpr const char* kRetry = "BtnRetry";
inline constexpr const char* kNoThanks = "BtnNoThank";

}  // namespace content::names::lose

namespace content::names::lucky_spin {

inline constexpr const char* kTurn = "BtnTurn";
// The prize shown once the wheel stops; a tap on it goes on.
inline constexpr const char* kPrize = "BtnPrize";

}  // namespace content::names::lucky_spin

namespace content::names::unlock {

inline constexpr const char* kClose = "CloseButton";

}  // namespace content::names::unlock
