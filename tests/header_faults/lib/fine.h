#pragma once

#include <string>

// Compiles on its own.
std::string Greeting();
