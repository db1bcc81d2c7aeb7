#pragma once

#include <cstddef>

namespace bench {

// Counts every heap allocation in the benchmark process where the C library
// makes it (malloc, calloc, realloc; operator new goes through malloc), so
// what C libraries such as SDL allocate counts as well as our own `new`.
std::size_t AllocationCount();

}  // namespace bench
