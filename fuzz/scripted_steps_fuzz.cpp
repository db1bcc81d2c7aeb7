// The --press and --type steps of the command line ("NAME@SECONDS[xN]",
// "TEXT@SECONDS"): either steps within their bounds, or a reason.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/scripted_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view spec(reinterpret_cast<const char*>(data), size);
  // The input doesn't say which option it belongs to, so the same text is parsed as both kinds.
  for (const auto kind : {app::ScriptedStep::Kind::Press, app::ScriptedStep::Kind::Type}) {
    const auto parsed = app::ParseScriptedSteps(kind, spec);
    // A string in the variant means refusal. The `continue` matters: std::get on the vector would
    // throw for a refused text.
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
      if (reason->empty()) std::abort();
      continue;
    }
    const auto& steps = std::get<std::vector<app::ScriptedStep>>(parsed);
    if (steps.empty() || steps.size() > 3600) std::abort();
    for (const app::ScriptedStep& step : steps) {
      // The finite test is needed beside the sign test, since NaN < 0.0 is false and would pass
      // it.
      if (step.target.empty() || !std::isfinite(step.at) || step.at < 0.0 || step.kind != kind) std::abort();
    }
  }
  return 0;
}
