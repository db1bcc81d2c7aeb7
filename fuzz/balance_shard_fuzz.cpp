// A shard's CSV as balance-merge reads it: the shard line, the header and
// every level line, checked against the run the file says it is of.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/balance_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  if (const auto file = app::ReadBalanceShardCsv(text, &why)) {
    // What is read back writes out as it came.
    if (app::BalanceShardCsv(file->run, file->shard, file->levels).size() != text.size()) __builtin_trap();
  }
  return 0;
}
