#pragma once

#include <string_view>

namespace engine {

// Writes every byte to the descriptor, going on after a short write or a
// signal; false (errno says why) when the system refuses the rest.
[[nodiscard]] bool WriteAll(int fd, std::string_view bytes);

}  // namespace engine
