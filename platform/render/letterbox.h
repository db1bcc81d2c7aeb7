#pragma once

namespace platform {

// The game's drawing area inside an output of any size: the largest rectangle
// of the game's aspect (portrait 9:16) centred in the output, with bars on the
// two sides (or above and below) that the game does not draw on. Coordinates
// are output pixels with the origin at the top-left corner, as SDL has them.
struct Letterbox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static constexpr int kAspectWidth = 9;
  static constexpr int kAspectHeight = 16;

  // The area for an output of `outputWidth` x `outputHeight` pixels. An empty
  // output gives an empty area. Sizes are rounded down, so the area never
  // leaves the output and the bars differ by at most a pixel.
  static Letterbox Fit(int outputWidth, int outputHeight, int aspectWidth = kAspectWidth,
                       int aspectHeight = kAspectHeight);
  // The whole output, without bars (off-screen targets already have the
  // game's size).
  static Letterbox Whole(int outputWidth, int outputHeight) { return {0, 0, outputWidth, outputHeight}; }

  bool empty() const { return width <= 0 || height <= 0; }
  constexpr bool operator==(const Letterbox&) const = default;
};

}  // namespace platform
