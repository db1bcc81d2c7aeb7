/*
 * Draws text into a new SDL surface from a built-in table of 5 by 7 glyphs, without a font file.
 * The text is first reduced to one byte per visible character, then broken into lines, and the
 * longest line and the line count set the surface size. Each inked cell of a glyph becomes a
 * filled square, enlarged by a whole-number scale. Measuring and drawing share the same advance
 * and line height, so those constants must change together with both.
 */
#include "platform/render/bitmap_font.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
// Six columns per character: five for the glyph and one blank to separate it from the next.
constexpr int kAdvance = kGlyphWidth + 1;
// Nine rows per line: seven for the glyph and two spare, one of which Render leaves above the
// glyph and one below.
constexpr int kLineHeight = kGlyphHeight + 2;

// Neighbouring string literals join into one text of 35 characters, so cell (gx, gy) is rows[gy *
// 5 + gx]. A row typed one character short would shift the rows after it and make the last read
// run past the ink data.
struct Glyph {
  char c;
  // Seven rows of five, top row first; '#' is ink.
  const char* rows;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {' ', "....." "....." "....." "....." "....." "....." "....."},
    {'!', "..#.." "..#.." "..#.." "..#.." "..#.." "....." "..#.."},
    {'"', ".#.#." ".#.#." "....." "....." "....." "....." "....."},
    {'#', ".#.#." ".#.#." "#####" ".#.#." "#####" ".#.#." ".#.#."},
    {'$', "..#.." ".####" "#.#.." ".###." "..#.#" "####." "..#.."},
    {'%', "##..." "##..#" "...#." "..#.." ".#..." "#..##" "...##"},
    {'&', ".##.." "#..#." "#.#.." ".#..." "#.#.#" "#..#." ".##.#"},
    {'\'', "..#.." "..#.." "....." "....." "....." "....." "....."},
    {'(', "...#." "..#.." ".#..." ".#..." ".#..." "..#.." "...#."},
    {')', ".#..." "..#.." "...#." "...#." "...#." "..#.." ".#..."},
    {'*', "....." "..#.." "#.#.#" ".###." "#.#.#" "..#.." "....."},
    {'+', "....." "..#.." "..#.." "#####" "..#.." "..#.." "....."},
    {',', "....." "....." "....." "....." "..##." "..#.." ".#..."},
    {'-', "....." "....." "....." "#####" "....." "....." "....."},
    {'.', "....." "....." "....." "....." "....." ".##.." ".##.."},
    {'/', "....." "....#" "...#." "..#.." ".#..." "#...." "....."},
    {'0', ".###." "#...#" "#..##" "#.#.#" "##..#" "#...#" ".###."},
    {'1', "..#.." ".##.." "..#.." "..#.." "..#.." "..#.." ".###."},
    {'2', ".###." "#...#" "....#" "...#." "..#.." ".#..." "#####"},
    {'3', "#####" "...#." "..#.." "...#." "....#" "#...#" ".###."},
    {'4', "...#." "..##." ".#.#." "#..#." "#####" "...#." "...#."},
    {'5', "#####" "#...." "####." "....#" "....#" "#...#" ".###."},
    {'6', "..##." ".#..." "#...." "####." "#...#" "#...#" ".###."},
    {'7', "#####" "....#" "...#." "..#.." ".#..." ".#..." ".#..."},
    {'8', ".###." "#...#" "#...#" ".###." "#...#" "#...#" ".###."},
    {'9', ".###." "#...#" "#...#" ".####" "....#" "...#." ".##.."},
    {':', "....." ".##.." ".##.." "....." ".##.." ".##.." "....."},
    {';', "....." ".##.." ".##.." "....." ".##.." "..#.." ".#..."},
    {'<', "...#." "..#.." ".#..." "#...." ".#..." "..#.." "...#."},
    {'=', "....." "....." "#####" "....." "#####" "....." "....."},
    {'>', ".#..." "..#.." "...#." "....#" "...#." "..#.." ".#..."},
    {'?', ".###." "#...#" "....#" "...#." "..#.." "....." "..#.."},
    {'@', ".###." "#...#" "....#" ".##.#" "#.#.#" "#.#.#" ".###."},
    {'A', ".###." "#...#" "#...#" "#####" "#...#" "#...#" "#...#"},
    {'B', "####." "#...#" "#...#" "####." "#...#" "#...#" "####."},
    {'C', ".###." "#...#" "#...." "#...." "#...." "#...#" ".###."},
    {'D', "###.." "#..#." "#...#" "#...#" "#...#" "#..#." "###.."},
    {'E', "#####" "#...." "#...." "####." "#...." "#...." "#####"},
    {'F', "#####" "#...." "#...." "####." "#...." "#...." "#...."},
    {'G', ".###." "#...#" "#...." "#.###" "#...#" "#...#" ".####"},
    {'H', "#...#" "#...#" "#...#" "#####" "#...#" "#...#" "#...#"},
    {'I', ".###." "..#.." "..#.." "..#.." "..#.." "..#.." ".###."},
    {'J', "..###" "...#." "...#." "...#." "...#." "#..#." ".##.."},
    {'K', "#...#" "#..#." "#.#.." "##..." "#.#.." "#..#." "#...#"},
    {'L', "#...." "#...." "#...." "#...." "#...." "#...." "#####"},
    {'M', "#...#" "##.##" "#.#.#" "#.#.#" "#...#" "#...#" "#...#"},
    {'N', "#...#" "#...#" "##..#" "#.#.#" "#..##" "#...#" "#...#"},
    {'O', ".###." "#...#" "#...#" "#...#" "#...#" "#...#" ".###."},
    {'P', "####." "#...#" "#...#" "####." "#...." "#...." "#...."},
    {'Q', ".###." "#...#" "#...#" "#...#" "#.#.#" "#..#." ".##.#"},
    {'R', "####." "#...#" "#...#" "####." "#.#.." "#..#." "#...#"},
    {'S', ".####" "#...." "#...." ".###." "....#" "....#" "####."},
    {'T', "#####" "..#.." "..#.." "..#.." "..#.." "..#.." "..#.."},
    {'U', "#...#" "#...#" "#...#" "#...#" "#...#" "#...#" ".###."},
    {'V', "#...#" "#...#" "#...#" "#...#" "#...#" ".#.#." "..#.."},
    {'W', "#...#" "#...#" "#...#" "#.#.#" "#.#.#" "#.#.#" ".#.#."},
    {'X', "#...#" "#...#" ".#.#." "..#.." ".#.#." "#...#" "#...#"},
    {'Y', "#...#" "#...#" ".#.#." "..#.." "..#.." "..#.." "..#.."},
    {'Z', "#####" "....#" "...#." "..#.." ".#..." "#...." "#####"},
    {'[', ".###." ".#..." ".#..." ".#..." ".#..." ".#..." ".###."},
    {'\\', "....." "#...." ".#..." "..#.." "...#." "....#" "....."},
    {']', ".###." "...#." "...#." "...#." "...#." "...#." ".###."},
    {'^', "..#.." ".#.#." "#...#" "....." "....." "....." "....."},
    {'_', "....." "....." "....." "....." "....." "....." "#####"},
    {'`', ".#..." "..#.." "....." "....." "....." "....." "....."},
    {'{', "...#." "..#.." "..#.." ".#..." "..#.." "..#.." "...#."},
    {'|', "..#.." "..#.." "..#.." "..#.." "..#.." "..#.." "..#.."},
    {'}', ".#..." "..#.." "..#.." "...#." "..#.." "..#.." ".#..."},
    {'~', "....." "....." ".#..." "#.#.#" "...#." "....." "....."},
};
// clang-format on

const char* RowsOf(char c) {
  // The table has capitals only, so small letters are drawn as capitals.
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const Glyph& g : kGlyphs) {
    if (g.c == c) return g.rows;
  }
  // Characters without a glyph, such as a tab, are drawn as '?'. The recursion ends after one step
  // because '?' is in the table; removing that entry would make it endless.
  return RowsOf('?');
}

// The text as single-byte characters: each UTF-8 sequence beyond ASCII is one
// '?', so widths count what the reader sees.
std::string Simplify(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out.push_back(static_cast<char>(byte));
    } else if ((byte & 0xC0) != 0x80) {
      out.push_back('?');
    }
  }
  return out;
}

// Lines of at most `maxChars` characters (0: no limit), broken between words
// where possible.
std::vector<std::string> BreakLines(const std::string& text, int maxChars) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The comparison includes the end of the text, so "a\n" yields "a" and then an empty line, and
  // an empty text yields one empty line.
  while (start <= text.size()) {
    const std::size_t newline = text.find('\n', start);
    const std::string paragraph =
        text.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
    std::string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
      std::size_t end = paragraph.find(' ', i);
      if (end == std::string::npos) end = paragraph.size();
      const std::string word = paragraph.substr(i, end - i);
      // With a limit of 5, "go to bed" grows to "go" and then "go to", which just fits; adding
      // "bed" would make 9, so "go to" is finished and "bed" starts the next line. While the line
      // is empty no space is put in front, so spaces at the start of a paragraph disappear.
      const std::string joined = line.empty() ? word : line + " " + word;
      // The test for an empty line lets a single word longer than the limit stand whole on its own
      // line; without it an empty line would be emitted before such a word.
      if (maxChars > 0 && static_cast<int>(joined.size()) > maxChars && !line.empty()) {
        lines.push_back(line);
        line = word;
      } else {
        line = joined;
      }
      i = end + 1;
    }
    // Also runs for an empty paragraph, so blank lines in the text keep their height.
    lines.push_back(line);
    if (newline == std::string::npos) break;
    start = newline + 1;
  }
  return lines;
}

}  // namespace

// Returns null when there is nothing to draw (empty text, or only spaces and line breaks) or when
// SDL cannot create the surface, so callers must test the result. The caller owns the surface and
// frees it with SDL_FreeSurface. A wrapWidth of 0 or less turns wrapping off.
SDL_Surface* BitmapFont::Render(std::string_view utf8, int pixelSize, int wrapWidth, Align align) {
  const std::string text = Simplify(utf8);
  if (text.empty()) return nullptr;
  // Rounds to the nearest whole scale: 13 gives 17 / 9 = 1, and 14 gives 18 / 9 = 2. Sizes below 5
  // would give 0 and are raised to 1, so the drawn height only approximates pixelSize.
  const int scale = std::max(1, (pixelSize + kLineHeight / 2) / kLineHeight);
  // At scale 2 a character takes 12 pixels, so a width of 100 holds 8. The minimum of 1 matters
  // because 0 means no limit to BreakLines, and a very narrow box would then not wrap at all.
  const int maxChars = wrapWidth > 0 ? std::max(1, wrapWidth / (kAdvance * scale)) : 0;
  const std::vector<std::string> lines = BreakLines(text, maxChars);
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  if (longest == 0) return nullptr;

  // Taken from the longest line, not from wrapWidth, so a word too long to wrap widens the surface
  // instead of being cut off. Lines of 5 and 3 characters at scale 2 give 60 by 36 pixels.
  const int width = static_cast<int>(longest) * kAdvance * scale;
  const int height = static_cast<int>(lines.size()) * kLineHeight * scale;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // The background is white like the ink and differs in alpha alone, so blending neighbouring
  // pixels when the image is scaled changes opacity and does not darken the edges.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  const Uint32 ink = SDL_MapRGBA(surface->format, 255, 255, 255, 255);
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::string& line = lines[row];
    const int lineWidth = static_cast<int>(line.size()) * kAdvance * scale;
    // With a surface 60 wide and a line of 36, the line starts at 0, 12 or 24 for left, centre and
    // right. The blank column after the last character counts as part of the line.
    const int x0 = align == Align::Left ? 0 : align == Align::Center ? (width - lineWidth) / 2 : width - lineWidth;
    // The extra scale is the spare row above the glyph: at scale 2 the second line starts at 18 +
    // 2 = 20.
    const int y0 = static_cast<int>(row) * kLineHeight * scale + scale;
    for (std::size_t k = 0; k < line.size(); ++k) {
      const char* rows = RowsOf(line[k]);
      for (int gy = 0; gy < kGlyphHeight; ++gy) {
        for (int gx = 0; gx < kGlyphWidth; ++gx) {
          if (rows[gy * kGlyphWidth + gx] != '#') continue;
          // At scale 2, column 2 of the second character lands at (6 + 2) * 2 = 16 pixels from the
          // line's start.
          SDL_Rect dot{x0 + (static_cast<int>(k) * kAdvance + gx) * scale, y0 + gy * scale, scale, scale};
          SDL_FillRect(surface, &dot, ink);
        }
      }
    }
  }
  return surface;
}

}  // namespace platform
