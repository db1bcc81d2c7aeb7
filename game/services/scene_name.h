#pragma once

// The game's three scenes, as the scene list registers them.
struct SCENE_NAME {
  static constexpr const char* Init = "Init";
  static constexpr const char* Home = "Home";
  static constexpr const char* Game = "Game";
};
