#pragma once

// The names of the admin popup's controls (and of the rate-us layout kept
// beside it). The layouts name their objects with them; scripted presses
// (--press) and typing (--type) find them by them, so a renamed control is
// renamed on both sides at once.
namespace content::names::admin {

// The password field the login reads; typing goes to it.
inline constexpr const char* kPassword = "IfPassword";
inline constexpr const char* kLogin = "BtnLogin";
inline constexpr const char* kVideo = "BtnVideo";
inline constexpr const char* kClose = "BtnClose";
// The admin content behind the login panel: layout only.
inline constexpr const char* kAdminLogin = "BtnAdminLogin";
inline constexpr const char* kIsAdmin = "TgIsAdmin";

}  // namespace content::names::admin

namespace content::names::rate_us {

inline constexpr const char* kRateFive = "BtnRateFive";
inline constexpr const char* kRateOther = "BtnRateOther";

}  // namespace content::names::rate_us
