#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// The value below which a share `p` (0 to 1) of the values lie, the nearest
// rank down.
inline double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace bench
