#pragma once

#include <string_view>

struct SDL_Surface;

namespace platform {

// A small built-in font of 5 x 7 pixel glyphs (printable ASCII; lower case
// drawn as capitals, anything else as '?'), for machines without the font
// files: text stays readable, if plain.
class BitmapFont {
 public:
  enum class Align { Left, Center, Right };

  // `text` in white on a transparent ARGB surface, glyphs scaled by whole
  // pixels to about `pixelSize` per line; lines break at '\n' and, when
  // `wrapWidth` is positive, between words to stay within that many pixels.
  // nullptr for text with no glyphs. The caller frees the surface.
  static SDL_Surface* Render(std::string_view utf8, int pixelSize, int wrapWidth, Align align);
};

}  // namespace platform
