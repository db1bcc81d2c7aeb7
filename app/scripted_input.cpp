/*
 * Parses scripted presses and typing from text such as BtnPause@3 and carries them out while the
 * game runs. ParseScriptedSteps turns one text into steps, Add merges them by time into those
 * still waiting, and BeforeFrame takes at most one due step per call. Each step's outcome is
 * logged, and a step that cannot be done is a warning that does not stop the script.
 */
#include "app/scripted_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/button_presser.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/utf8.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"

namespace app {

namespace {

// More would only be a typing slip: a step a frame, a minute of frames.
constexpr int kMaxRepeats = 3600;

// from_chars stops at the first character that does not fit, so the end is checked too: "3s" is
// refused, not read as 3.
template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// The field typing goes to: the focused one, else the first active,
// interactable field, which is focused as a tap would.
engine::InputField* TypingField(engine::Runtime& rt) {
  engine::UiSystem& ui = engine::UiSystem::Of(rt);
  if (engine::InputField* focused = ui.focusedField()) return focused;
  for (engine::InputField* field : rt.FindAll<engine::InputField>()) {
    if (field->IsActiveAndEnabled() && field->interactable()) {
      field->Focus();
      return field;
    }
  }
  return nullptr;
}

}  // namespace

std::variant<std::vector<ScriptedStep>, std::string> ParseScriptedSteps(ScriptedStep::Kind kind,
                                                                        std::string_view spec) {
  // The last '@' splits the text, so typed text may contain one: "a@b@3" types "a@b" at 3 seconds.
  const std::size_t at = spec.rfind('@');
  if (at == std::string_view::npos) return std::string("expected TARGET@SECONDS, e.g. BtnPause@3 or BtnAdmin@2x21");
  const std::string_view target = spec.substr(0, at);
  std::string_view when = spec.substr(at + 1);
  if (target.empty()) return std::string("nothing before the '@'");
  int count = 1;
  // "2x21" splits into 2 seconds and 21 repeats. The count is cut off first because the seconds
  // must parse as a whole.
  if (const std::size_t x = when.find('x'); x != std::string_view::npos) {
    if (!ParseWhole(when.substr(x + 1), count) || count < 1 || count > kMaxRepeats) {
      return "the repeat count after 'x' must be a whole number from 1 to " + std::to_string(kMaxRepeats);
    }
    when = when.substr(0, x);
  }
  double seconds = 0.0;
  // from_chars also reads "inf" and "nan", which are numbers but no usable time.
  if (!ParseWhole(when, seconds) || !std::isfinite(seconds) || seconds < 0.0) {
    return "the seconds after the '@' must be a number of at least 0";
  }
  // The repeats all carry the same time; BeforeFrame spreads them out, one for each call.
  return std::vector<ScriptedStep>(static_cast<std::size_t>(count), ScriptedStep{kind, std::string(target), seconds});
}

void ScriptedInput::Add(const std::vector<ScriptedStep>& steps) {
  steps_.insert(steps_.end(), steps.begin(), steps.end());
  // Steps before next_ are already taken and must stay where they are. The stable sort keeps steps
  // of equal time in the order they were added.
  std::stable_sort(steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end(),
                   [](const ScriptedStep& a, const ScriptedStep& b) { return a.at < b.at; });
}

const ScriptedStep* ScriptedInput::BeforeFrame(engine::Runtime& rt) {
  const double now = rt.clock().unscaledTime();
  // The small margin absorbs rounding in the summed clock: a step at 3 is due at 2.9999999995.
  if (next_ >= steps_.size() || steps_[next_].at > now + 1e-9) return nullptr;
  // next_ moves on before the step is taken. The returned pointer leads into steps_, so it holds
  // only until the next Add.
  const ScriptedStep& step = steps_[next_++];
  TakeScriptedStep(rt, step);
  return &step;
}

void TakeScriptedStep(engine::Runtime& rt, const ScriptedStep& step) {
  const double now = rt.clock().unscaledTime();
  if (step.kind == ScriptedStep::Kind::Press) {
    const PressResult result = PressButton(rt, step.target);
    const std::string line = engine::Str("script: ", step.target, " at ", now, " s: ", Describe(result));
    if (result == PressResult::Pressed) {
      engine::log::Info(line);
    } else {
      engine::log::Warning(line);
    }
    return;
  }
  // Steps that are not presses type their target as text. The field is found first because
  // TypingField may have to focus it before the text is sent.
  engine::InputField* field = TypingField(rt);
  if (!field) {
    engine::log::Warning(engine::Str("script: no text field to type into at ", now, " s"));
    return;
  }
  engine::Input::Of(rt).TypeText(step.target);
  // Counts code points, not bytes: "é" is two bytes in UTF-8 but one character here.
  engine::log::Info(engine::Str("script: typed ", engine::utf8::CodePointCount(step.target), " character(s) into '",
                                field->sceneObject().name(), "' at ", now, " s"));
}

}  // namespace app
