#pragma once

#include <string>
#include <string_view>

namespace engine {

// Log text as a terminal, or a file, should get it.
//
//   ConsoleText("<color=#0092cc>TarvoSDK: Not online</color>", true);   // blue on a terminal
//   ConsoleText("<color=#0092cc>TarvoSDK: Not online</color>", false);  // "TarvoSDK: Not online"
//
// Log lines may carry rich-text colour markup: <color=#0092cc> ... </color>,
// the colour also quoted ('#FF0000'), as #rgb or #rrggbbaa, or one of the
// basic names (red, green, blue, ...); tags may nest. With `colour` it becomes
// the terminal's 24-bit colour (and the colour is reset at the end of the
// text, so it never runs into the next line); without, the tags are left out.
// Anything else that looks like a tag is text. Control characters other than
// line feeds and tabs come out escaped ("\x1b"), so a logged value cannot
// drive the terminal.
std::string ConsoleText(std::string_view message, bool colour);

}  // namespace engine
