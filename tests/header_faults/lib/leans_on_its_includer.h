#pragma once

// Uses std::string without including <string>: it compiles only after a header that does.
std::string Farewell();
