#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text made safe for a URL's query: letters, digits and "-_.~" stay,
// a space becomes "+", every other byte (UTF-8 included) becomes "%XX" with
// upper-case hex digits.
std::string EscapeUrl(std::string_view text);

}  // namespace engine
