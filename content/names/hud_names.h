#pragma once

// The names of the game scene's HUD and of the top bar (which the home screen
// has too). The layout names its objects with them; the autoplay bot and
// scripted presses (--press) find the buttons by them, so a renamed button is
// renamed on every side at once.
namespace content::names::hud {

inline constexpr const char* kSkill = "BtnSkill";
inline constexpr const char* kBombIceSkill = "BtnBombIceSkill";
inline constexpr const char* kBombFireSkill = "BtnBombFireSkill";
// The session's test buttons, hidden.
inline constexpr const char* kGameWin = "BtnGameWin";
inline constexpr const char* kGameLose = "BtnGameLose";
// The coin over a finished level.
inline constexpr const char* kCoin = "CoinButton";

}  // namespace content::names::hud

namespace content::names::top_bar {

inline constexpr const char* kSetting = "BtnSetting";
// Pauses the level (as the back key does while no popup is open).
inline constexpr const char* kPause = "BtnPause";
// The hidden admin entry: 21 taps open the admin login.
inline constexpr const char* kAdmin = "BtnAdmin";

}  // namespace content::names::top_bar
