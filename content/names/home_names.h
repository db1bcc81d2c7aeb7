#pragma once

// The names of the home screen's buttons. The layout names its objects with
// them; the autoplay bot and scripted presses (--press) find the buttons by
// them, so a renamed button is renamed on both sides at once.
namespace content::names::home {

inline constexpr const char* kPlay = "BtnPlay";
// Opens the skin shop (whose own skin tab shares the name).
inline constexpr const char* kSkin = "BtnSkin";
inline constexpr const char* kVideo = "BtnVideo";

}  // namespace content::names::home
