// The game's whole command line: the input is its arguments, separated by
// zero bytes. Either options within their ranges, or an exit code of 0 (help)
// or 2 (a usage error) — never an exception, never a value past its bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "platform/device/wall_clock.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The parser's help and error texts would fill the fuzzer's log.
  std::cout.rdbuf(nullptr);
  std::cerr.rdbuf(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments{"pebblemoor"};
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty() && arguments.size() < 64) {
    const std::size_t end = std::min(rest.find('\0'), rest.size());
    arguments.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto parsed = app::ParseCommandLine(static_cast<int>(arguments.size()), argv.data());
  if (const int* code = std::get_if<int>(&parsed)) {
    if (*code != 0 && *code != 2) std::abort();
    return 0;
  }
  const app::CommandLine& cl = std::get<app::CommandLine>(parsed);
  if (cl.frames && *cl.frames < 1) std::abort();
  if (cl.levels && *cl.levels < 1) std::abort();
  if (cl.level && (*cl.level < 0 || *cl.level > app::kMaxLevel)) std::abort();
  if (cl.seconds && !(*cl.seconds > 0.0 && *cl.seconds <= app::kMaxSeconds)) std::abort();
  if (!(cl.screenshotAfter >= 0.0 && cl.screenshotAfter <= app::kMaxSeconds)) std::abort();
  if (cl.notch && (*cl.notch < 0 || *cl.notch > 4096)) std::abort();
  if (cl.width && (*cl.width < 1 || *cl.width > 16384 || *cl.height < 1 || *cl.height > 16384)) std::abort();
  if (cl.now && (*cl.now < 0 || *cl.now > platform::kLatestStartSeconds)) std::abort();
  return 0;
}
