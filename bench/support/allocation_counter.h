#pragma once

#include <cstddef>

namespace bench {

// Counts every global operator new in the benchmark process, so a benchmark can
// report heap allocations per iteration.
std::size_t AllocationCount();

}  // namespace bench
