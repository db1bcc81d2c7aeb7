#include "engine/core/console_text.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Rich-text colour markup in log lines: the terminal's own colour where there
// is one, nothing of it in a file; control characters never reach either raw.
TEST(ConsoleText, ColourMarkupIsColouredOnATerminalAndLeftOutElsewhere) {
  struct Case {
    std::string in;
    std::string coloured;
    std::string plain;
  };
  const std::string blue = "\x1b[38;2;0;146;204m", red = "\x1b[38;2;255;0;0m", reset = "\x1b[0m";
  const Case cases[] = {
      {"<color=#0092cc>TarvoSDK: Not online</color>", blue + "TarvoSDK: Not online" + reset, "TarvoSDK: Not online"},
      {"Minor: <color='#FF0000'>10</color>", "Minor: " + red + "10" + reset, "Minor: 10"},
      {"<COLOR=\"#f00\">a</COLOR> b", red + "a" + reset + " b", "a b"},
      {"<color=red>a<color=#0092ccff>b</color>c</color>", red + "a" + blue + "b" + reset + red + "c" + reset, "abc"},
      {"<color=#0092cc>never closed", blue + "never closed" + reset, "never closed"},
      {"a < b, <b>bold</b>, </color>, <color=#12>", "a < b, <b>bold</b>, </color>, <color=#12>",
       "a < b, <b>bold</b>, </color>, <color=#12>"},
      {"two\nlines\tand \x1b[2J\x07 \x7f", "two\nlines\tand \\x1b[2J\\x07 \\x7f",
       "two\nlines\tand \\x1b[2J\\x07 \\x7f"},
      {std::string("nul \0 byte", 10), "nul \\x00 byte", "nul \\x00 byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(ConsoleText(c.in, true), c.coloured);
    EXPECT_EQ(ConsoleText(c.in, false), c.plain);
  }
}

}  // namespace
}  // namespace engine
