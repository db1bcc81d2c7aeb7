#pragma once

#include <cstddef>

namespace bench {

// Counts every heap allocation in the benchmark process where the C library
// makes it (malloc, calloc, realloc; operator new goes through malloc), so
// what C libraries such as SDL allocate counts as well as our own `new`.
std::size_t AllocationCount();

// The same allocations by whose code asked the C library for them: SDL's
// own library, the X client libraries (Xlib, xcb and their extensions), and
// everything else, which is ours (the program, the C++ library, the font
// and image libraries serving our caches).
struct AllocationsByCaller {
  std::size_t ours = 0;
  std::size_t sdl = 0;
  std::size_t x11 = 0;
};
// Counted by caller only once the libraries' code has been located, which
// this does (call it after SDL has opened its display, so the X libraries
// are loaded); before that every allocation counts as ours.
void LocateLibraries();
AllocationsByCaller AllocationCountByCaller();

}  // namespace bench
