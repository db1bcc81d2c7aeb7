#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"

// Reads an HTML colour: "#RGB", "#RRGGBB", "#RGBA" or "#RRGGBBAA" in hex
// digits of either case (alpha is opaque when left out), or one of the
// sixteen basic HTML colour names plus "orange" and the aliases "grey",
// "cyan" and "magenta", in any letter case. Anything else is not a colour.
[[nodiscard]] std::optional<engine::Color> ParseHtmlColour(std::string_view text);
