/*
 * Returns a fixed greeting, relying on its own header for std::string.
 */
#include "lib/fine.h"

std::string Greeting() { return "hello"; }
