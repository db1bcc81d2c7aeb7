#pragma once

// Whether something over the screens takes every touch now: the loading
// screen, an ad, or the overlay that waits for one. The keys that drive the
// screens (the back key, the pause key, the navigation focus) reach nothing
// under it either.
bool ScreensCovered();
