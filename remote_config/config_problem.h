#pragma once

#include <functional>
#include <string>

// A remote value the configuration could not take as it came, and what the
// game uses instead. The load cycle reports them to a sink when one is set,
// so a tool can check a configuration by loading it as the game does.
struct ConfigProblem {
  std::string key;
  std::string value;     // the value as it came (may be long or empty)
  std::string problem;   // what is wrong with it, as a phrase
  std::string fallback;  // what the game uses instead; empty when `problem` says it
};

using ConfigProblemSink = std::function<void(const ConfigProblem&)>;
