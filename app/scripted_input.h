#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

// Presses and typing for runs nobody plays by hand (screenshots of popups,
// demos). Each step is due once the run has lasted its seconds of unscaled
// time, which runs on while the game is paused, and steps are taken one per
// frame in time order, so each press gets a frame of its own.
//
//   ScriptedInput script;
//   script.Add(std::get<std::vector<ScriptedStep>>(ParseScriptedSteps(ScriptedStep::Kind::Press, "BtnAdmin@2x21")));
//   ... before each frame: script.BeforeFrame(runtime);
struct ScriptedStep {
  enum class Kind {
    Press,  // a finger on the active button of that object name
    Type,   // text into the focused field, or the first field on screen
  };
  Kind kind = Kind::Press;
  // The object name to press, or the text to type.
  std::string target;
  // Seconds of unscaled time.
  double at = 0.0;
};

// "TARGET@SECONDS", optionally followed by "xN" for N steps in a row (21
// taps on a hidden button). The last '@' splits, so a text may hold '@'.
// Either the steps, or what is wrong with `spec`.
std::variant<std::vector<ScriptedStep>, std::string> ParseScriptedSteps(ScriptedStep::Kind kind, std::string_view spec);

// Takes one step now: presses its button or types its text. Each step is
// logged, a typed text by its length only (it may be a password); a press
// that finds no button to press is a warning. A replay takes a recorded
// step through here too.
void TakeScriptedStep(engine::Runtime& runtime, const ScriptedStep& step);

class ScriptedInput {
 public:
  // Adds steps; later ones due at the same time as earlier ones follow them.
  void Add(const std::vector<ScriptedStep>& steps);
  bool empty() const { return steps_.empty(); }
  // Takes the next step if it is due (TakeScriptedStep), and returns it;
  // nullptr when none was due.
  const ScriptedStep* BeforeFrame(engine::Runtime& runtime);

 private:
  std::vector<ScriptedStep> steps_;
  std::size_t next_ = 0;
};

}  // namespace app
