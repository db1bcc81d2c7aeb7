#pragma once

#include <span>

#include "platform/render/fill_clip.h"

namespace content {

// The game's mark: a bomb with a lit fuse resting on a moor strewn with
// pebbles, on a rounded square in the loading screen's colour. Triangles in
// the unit square, as the renderer's sprites are drawn (platform/render/
// sketch.h), so it can be rasterized at any size: the desktop icons
// (app/icon_files.h) and the window's icon are drawn from it. Its shapes stay
// readable at 16 pixels: a dark disc on blue over green, and a bright spark.
std::span<const platform::UnitTriangle> LogoMark();

}  // namespace content
