#pragma once

#include <string>

#include "engine/math/color.h"

namespace engine {

// How a surface looks to the flat-shaded renderer. Content owns its materials
// for the whole run; renderers share them by `const Material*`, so changing a
// material changes every surface that uses it.
struct Material {
  std::string name;
  // Base colour; alpha below 1 draws the surface blended (its opacity).
  Color color = Color::White();
  // Drawn at full colour whatever the light (glows, effects, UI-like props).
  bool emissive = false;
};

}  // namespace engine
